#pragma once

#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireZone;
class UnlockableZoneComponent;

/// Opens the next zone of the city a moment after a group of fires is completed, or when none is left burning.
class NextZoneUnlockSystem final : public Tornel::GameSystem {
public:
    /// The order in which the zones open.
    std::vector<Ref<UnlockableZoneComponent>> unlockableZones;

    void OnInit() override;

private:
    static constexpr float unlockDelay = 1;

    bool AllZonesLiquidated() const;
    void OnZoneLiquidate(FireZone& fireZone);
    Routine UnlockNextZone(Ref<FireZone> fireZone);
    void UnlockFirstLockedZone();

    bool zoneIsUnlocking = false;
};

}  // namespace Cinder
