/*
 * Relights a fire when one goes out and too few of its group still burn. Zones already unlocked at
 * start and those unlocked later go through the same hook-up, so both kinds get the source and
 * zone handlers. The burning count covers the zone's whole group, but the source to relight is
 * looked for only in the zone that has just lost one. The handlers come off once the whole group
 * is out.
 */
#include "Scripts/Systems/Game/Fire/FireRegenerateSystem.h"

#include <algorithm>

#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Extensions/RandomSearch.h"

namespace Cinder {

void FireRegenerateSystem::OnInit() {
    ExtinguishingProgress& progress = GameData->ExtinguishingProgress;
    for (const auto& zone : progress.UnlockedFireZones()) OnFireZoneUnlock(*zone);
    progress.OnFireZoneUnlock.Add(this, &FireRegenerateSystem::OnFireZoneUnlock);
}

// A VIP zone comes here at every opening.
void FireRegenerateSystem::OnFireZoneUnlock(FireZone& fireZone) {
    // AddUnique keeps a repeated unlock from stacking handlers, which would run the check more
    // than once for a single fire.
    fireZone.OnSourceLuquidate.AddUnique(this, &FireRegenerateSystem::OnFireSourceLiquidate);
    fireZone.OnZoneLuquidate.AddUnique(this, &FireRegenerateSystem::OnFireZoneLiquidate);
}

void FireRegenerateSystem::OnFireSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs /*args*/) {
    const FireZone& zone = *fireSource.AttachedFireZone;
    if (!PlayerData->TutorialData.TutorialCompleteness() || zone.FireLuquidated() || zone.IsBeingForcedOut()) return;

    // A group of 15 sources keeps max(3, 15 / 3) = 5 burning: with 5 left nothing happens, with 4
    // left one is relit. Below 12 sources the floor of 3 decides.
    const int threshold = std::max(fewestBurning, GetFireSourcesCount(zone) / sourcesPerBurning);
    if (GetFireSourcesCount(zone, false) >= threshold) return;
    if (FireSourceComponent* source = GetLiquidatedSource(zone, fireSource)) source->ResetFire();
}

void FireRegenerateSystem::OnFireZoneLiquidate(FireZone& fireZone) {
    if (!AllZonesLiquidated(fireZone)) return;
    for (const auto& zone : fireZone.Group()) {
        zone->OnSourceLuquidate.RemoveAll(this);
        zone->OnZoneLuquidate.RemoveAll(this);
    }
}

bool FireRegenerateSystem::AllZonesLiquidated(const FireZone& fireZone) {
    return fireZone.GroupIsOut();
}

int FireRegenerateSystem::GetFireSourcesCount(const FireZone& fireZone, std::optional<bool> isLiquidated) {
    int count = 0;
    for (const auto& zone : fireZone.Group()) {
        for (const auto& source : zone->FireSources) {
            if (!isLiquidated || source->FireLuquidated() == *isLiquidated) ++count;
        }
    }
    return count;
}

FireSourceComponent* FireRegenerateSystem::GetLiquidatedSource(const FireZone& fireZone,
                                                               FireSourceComponent& excludeSource) {
    FireSourceComponent* other = FindFromRandomStart(fireZone.FireSources, [&](const FireSourceComponent& source) {
        return source.FireLuquidated() && &source != &excludeSource;
    });
    // The result is null when nothing in the zone is out, the excluded source included, and the
    // caller then relights nothing.
    if (other != nullptr) return other;
    return excludeSource.FireLuquidated() ? &excludeSource : nullptr;
}

}  // namespace Cinder
