#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class UnlockableZoneComponent;

/// Ends the helicopter booster early once there is no fire left that may be fought from the air.
/// Must initialise after the system that lists the unlockable zones.
class HelicoperRemoveSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    static constexpr float graceTime = 5;

    void OnZoneUnlock(UnlockableZoneComponent& unlockableZone);
    Routine TryRemoveHelicopter();
};

}  // namespace Cinder
