#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class RewardedAdScreen;
class UnlockableZoneComponent;

/// Counts down the time of an open VIP zone on screen, and locks the zone when it is up.
class VipZonesLockSystem final : public Tornel::GameSystemWithScreen<RewardedAdScreen> {
public:
    void OnInit() override;

private:
    static void LockZone(UnlockableZoneComponent& unlockableZone);

    void OnZoneUnlock(UnlockableZoneComponent& unlockableZone);
    void ShowTimer(bool shown);
};

}  // namespace Cinder
