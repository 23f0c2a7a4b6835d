/*
 * Hooks the fires of a VIP zone when it is unlocked and unhooks them when it is locked; in
 * between, each fire that goes out starts a timer that relights it. The handlers are added without
 * a uniqueness check, so unlocking and locking are expected to alternate.
 */
#include "Scripts/Systems/Game/Fire/RewardedZoneFiresRegenerateSystem.h"

#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {

void RewardedZoneFiresRegenerateSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        if (!zone->IsVip()) continue;
        zone->OnZoneUnlock.Add(this, &RewardedZoneFiresRegenerateSystem::OnRewardZoneUnlock);
        zone->OnZoneLock.Add(this, &RewardedZoneFiresRegenerateSystem::OnRewardZoneLock);
    }
}

void RewardedZoneFiresRegenerateSystem::OnRewardZoneUnlock(UnlockableZoneComponent& zone) {
    for (const auto& fireZone : zone.AttachedFireZones) {
        for (const auto& source : fireZone->FireSources) {
            source->OnLiquidate.Add(this, &RewardedZoneFiresRegenerateSystem::OnFireLiquidate);
        }
    }
}

void RewardedZoneFiresRegenerateSystem::OnRewardZoneLock(UnlockableZoneComponent& zone) {
    for (const auto& fireZone : zone.AttachedFireZones) {
        for (const auto& source : fireZone->FireSources) source->OnLiquidate.RemoveAll(this);
    }
}

void RewardedZoneFiresRegenerateSystem::OnFireLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs /*args*/) {
    // The timer is started on the source rather than on this system, so each fire has its own
    // wait: two put out 5 seconds apart come back 5 seconds apart.
    fireSource.After(fireSourceRegenerateTime, [&fireSource] { fireSource.ResetFire(); });
}

}  // namespace Cinder
