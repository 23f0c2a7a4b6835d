#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireZone;

/// Sets one zone alight again when the whole city is out, so that play goes on. VIP zones never complete, and are
/// neither waited for nor chosen.
class RandomZoneActivateSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    /// Lets the completion of the last group run to its end first.
    static constexpr float relightDelay = 1;

    void OnFireZoneLiquidate();
    void RelightIfCityIsOut();
    void RegenerateFireZone(FireZone& fireZone);
};

}  // namespace Cinder
