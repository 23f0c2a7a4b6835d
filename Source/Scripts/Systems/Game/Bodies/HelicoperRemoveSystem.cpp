/*
 * Waits a while after a zone unlocks, then ends the helicopter booster if the player is flying and
 * the current zone cannot be fought from the air.
 */
#include "Scripts/Systems/Game/Bodies/HelicoperRemoveSystem.h"

#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {

void HelicoperRemoveSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        zone->OnZoneUnlock.Add(this, &HelicoperRemoveSystem::OnZoneUnlock);
    }
}

void HelicoperRemoveSystem::OnZoneUnlock(UnlockableZoneComponent& /*unlockableZone*/) {
    Start(TryRemoveHelicopter());
}

Routine HelicoperRemoveSystem::TryRemoveHelicopter() {
    co_await Seconds(graceTime);
    constexpr CurrentControl flying = CurrentControl::Helicopter_Player;
    // Checked after the wait, as the control or the current zone may have changed in those 5
    // seconds.
    if (PlayerControlsData->CurrentControl() == flying &&
        !GameData->ExtinguishingProgress.CurrentZoneCanBeExtinguishedWithControl(flying)) {
        GameData->GameBoostersData.DeactivateBooster(GameBoosterID::Helicopter_Control);
    }
}

}  // namespace Cinder
