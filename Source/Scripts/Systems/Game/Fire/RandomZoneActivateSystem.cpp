/*
 * Checks whether every zone that is not VIP is out, and if so sets a randomly picked one burning
 * again. A zone going out and a zone being added to the liquidated list both lead, after a delay,
 * to this same check. It also runs once at the start, for a game that begins with all of them out.
 */
#include "Scripts/Systems/Game/Fire/RandomZoneActivateSystem.h"

#include <vector>

#include "Engine/Core/Random.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"

namespace Cinder {

void RandomZoneActivateSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.FireZones()) {
        zone->OnZoneLuquidate.Add(this, &RandomZoneActivateSystem::OnFireZoneLiquidate);
    }
    PlayerData->LiquidatedZonesData.OnZoneAdd.Add(this, &RandomZoneActivateSystem::OnFireZoneLiquidate);
    RelightIfCityIsOut();
}

// Of several timers only the first finds the city out.
void RandomZoneActivateSystem::OnFireZoneLiquidate() {
    After(relightDelay, [this] { RelightIfCityIsOut(); });
}

void RandomZoneActivateSystem::RelightIfCityIsOut() {
    std::vector<FireZone*> candidates;
    for (const auto& zone : GameData->ExtinguishingProgress.FireZones()) {
        if (zone->IsVip()) continue;
        // A single zone missing from the list ends the check, so whatever passes the loop has
        // every ordinary zone among the candidates.
        if (!PlayerData->LiquidatedZonesData.ContainsID(zone->ZoneUniqueID)) return;
        candidates.push_back(zone.Get());
    }
    if (!candidates.empty()) RegenerateFireZone(*Random().Pick(candidates));
}

void RandomZoneActivateSystem::RegenerateFireZone(FireZone& fireZone) {
    fireZone.AttachedGameZoneBounds->SetActive(true);
    for (const auto& source : fireZone.FireSources) source->ResetFire();
    // Taking the zone off the list makes the checks of any later timers stop early.
    PlayerData->LiquidatedZonesData.RemoveZone(fireZone);
    GameData->ExtinguishingProgress.AddUnlockedFireZone(fireZone);
    fireZone.SetFiresActive(true);
    fireZone.OnZoneRegenerate.Raise(fireZone);
}

}  // namespace Cinder
