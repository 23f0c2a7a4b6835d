/*
 * Subscribes to the unlock event of each VIP zone and, when one fires, activates the configured
 * boosters for that zone's unlocking time.
 */
#include "Scripts/Systems/Game/Zones/VipZoneBoosterSystem.h"

#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {

void VipZoneBoosterSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        if (zone->IsVip()) zone->OnZoneUnlock.Add(this, &VipZoneBoosterSystem::OnRewardZoneUnlock);
    }
}

void VipZoneBoosterSystem::OnRewardZoneUnlock(UnlockableZoneComponent& unlockableZoneComponent) {
    for (GameBooster booster : rewardZoneBoosters) {
        // Only the loop's copy changes; the cast drops fractions, so 90.5 becomes 90.
        booster.Duration = static_cast<int>(unlockableZoneComponent.UnlockingTime);
        GameData->GameBoostersData.ActivateBooster(std::move(booster));
    }
}

}  // namespace Cinder
