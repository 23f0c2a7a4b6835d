#include "Scripts/Systems/Game/Zones/NextZoneUnlockSystem.h"

#include <algorithm>

#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

/// A zone that burns out by itself stays switched on until its group is completed.
bool GroupIsUnfinished(const FireZone& fireZone) {
    return fireZone.AttachedUnlockableZone &&
           std::ranges::any_of(fireZone.Group(), [](const auto& zone) { return zone->ZoneEnable(); });
}

}  // namespace

void NextZoneUnlockSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.FireZones()) {
        zone->OnZoneLuquidate.Add(this, &NextZoneUnlockSystem::OnZoneLiquidate);
    }
    if (!PlayerData->TutorialData.TutorialCompleteness()) {
        PlayerData->TutorialData.OnTutorialComplete.Add(this, [this] { Start(UnlockNextZone(nullptr)); });
    } else if (AllZonesLiquidated()) {
        Start(UnlockNextZone(nullptr));
    }
}

bool NextZoneUnlockSystem::AllZonesLiquidated() const {
    return GameData->ExtinguishingProgress.UnlockedFireZones().empty();
}

void NextZoneUnlockSystem::OnZoneLiquidate(FireZone& fireZone) {
    if (PlayerData->TutorialData.TutorialCompleteness()) Start(UnlockNextZone(fireZone));
}

// Routines that start in one frame all pass the flag, so a group opens a zone for each fire zone forced out.
Routine NextZoneUnlockSystem::UnlockNextZone(Ref<FireZone> fireZone) {
    if (zoneIsUnlocking) co_return;
    co_await NextFrame();
    if (fireZone && GroupIsUnfinished(*fireZone)) co_return;

    zoneIsUnlocking = true;
    co_await Seconds(unlockDelay);
    zoneIsUnlocking = false;
    Tornel::Bootstrap::GetSystem<UnlockZoneSystem>().WhenIdle([this] { UnlockFirstLockedZone(); });
}

void NextZoneUnlockSystem::UnlockFirstLockedZone() {
    const auto next = std::ranges::find_if(unlockableZones, [](const auto& zone) { return !zone->Unlocked; });
    if (next == unlockableZones.end()) return;
    Tornel::Bootstrap::GetSystem<UnlockZoneSystem>().ForceUnlockingZone(**next, false, true);
}

}  // namespace Cinder
