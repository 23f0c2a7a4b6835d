/*
 * Each VIP zone's unlock event starts two separate timers of the same length: a tween that writes
 * the remaining time to the screen, and a delayed call that locks the zone.
 */
#include "Scripts/Systems/Game/Zones/VipZonesLockSystem.h"

#include "Engine/UI/Label.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Scripts/Screens/RewardedAdScreen.h"

namespace Cinder {

void VipZonesLockSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        if (zone->IsVip()) zone->OnZoneUnlock.Add(this, &VipZonesLockSystem::OnZoneUnlock);
    }
    ShowTimer(false);
}

void VipZonesLockSystem::LockZone(UnlockableZoneComponent& unlockableZone) {
    unlockableZone.LockZone();
}

void VipZonesLockSystem::OnZoneUnlock(UnlockableZoneComponent& unlockableZone) {
    const float openTime = unlockableZone.UnlockingTime;
    const auto showTime = [this](float left) {
        screen->VipZoneTimerWindow->TimerText->SetText(TimingExtensions::SecsToMins(left, false));
    };
    ShowTimer(true);
    showTime(openTime);
    // The value falls linearly from openTime to 0 over openTime, so it equals the seconds left: of
    // 120, 90 remain after 30.
    Tweens::Value(*this, openTime, 0.0f, openTime, showTime).With(Ease::Linear).OnComplete([this] {
        ShowTimer(false);
    });
    // Locking hangs on this delay, not on the tween finishing.
    unlockableZone.After(openTime, [&unlockableZone] { LockZone(unlockableZone); });
}

void VipZonesLockSystem::ShowTimer(bool shown) {
    screen->VipZoneTimerWindow->Object().SetActive(shown);
}

}  // namespace Cinder
