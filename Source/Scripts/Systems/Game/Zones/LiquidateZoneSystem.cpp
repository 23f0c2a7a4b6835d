/*
 * Turns fires put out into completed groups of fire zones. Each source put out reaches
 * OnSourceLiquidate, which adds a share to the progress once the tutorial is complete, and
 * finishes the group when the bar is full or the group is out. Finishing drops the listeners,
 * forces the zones out, shows the panel and records the zones. Separately, the slider follows the
 * progress and is faded in while at least one extinguishing zone is entered.
 */
#include "Scripts/Systems/Game/Zones/LiquidateZoneSystem.h"

#include <algorithm>

#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

int LiquidateZoneSystem::CalculateTargetLiquidatedSourcesCount(const FireZone& fireZone) {
    // Counts the whole group, not just this zone: two zones with 1 and 3 sources give 4, times 1.5
    // is 6, so each fire put out adds 1/6 to the bar.
    size_t sources = 0;
    for (const auto& zone : fireZone.Group()) sources += zone->FireSources.size();
    return RoundToEven(static_cast<float>(sources) * firesPerSource);
}

void LiquidateZoneSystem::OnInit() {
    const ExtinguishingProgress& registry = GameData->ExtinguishingProgress;
    for (const auto& fireZone : registry.UnlockedFireZones()) ListenTo(*fireZone);
    for (const auto& zone : registry.UnlockableZones) zone->OnZoneUnlock.Add(this, &LiquidateZoneSystem::OnZoneUnlock);
    screen->CompleteZoneUIScreen->HidePanel();

    ActualZoneExtinguishingProgress& progress = PlayerData->ActualZoneExtinguishingProgress;
    progress.OnProgressChange.Add(this, &LiquidateZoneSystem::OnProgressChange);
    OnProgressChange(progress.CurrentProgress());

    constexpr GameZoneID kind = GameZoneID::Fire_Extinguishing_Zone;
    GameData->GameZonesInfo.GetGameZoneEnterEvent(kind).AddListener(this, &LiquidateZoneSystem::OnEnterToZone);
    GameData->GameZonesInfo.GetGameZoneExitEvent(kind).AddListener(this, &LiquidateZoneSystem::OnExitFromZone);
    // The flag starts true and the count at 0, so this call fades the slider out instead of
    // returning early.
    RefreshSliderActivity();
}

bool LiquidateZoneSystem::AllZonesLiquidated(const FireZone& fireZone) {
    return fireZone.GroupIsOut();
}

void LiquidateZoneSystem::ListenTo(FireZone& fireZone) {
    // One listener for each zone, because a second would add every fire's share twice.
    fireZone.OnSourceLuquidate.AddUnique(this, &LiquidateZoneSystem::OnSourceLiquidate);
}

void LiquidateZoneSystem::OnZoneUnlock(UnlockableZoneComponent& zone) {
    if (zone.IsVip()) return;
    for (const auto& fireZone : zone.AttachedFireZones) ListenTo(*fireZone);
}

void LiquidateZoneSystem::OnSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs /*args*/) {
    FireZone& fireZone = *fireSource.AttachedFireZone;
    if (PlayerData->TutorialData.TutorialCompleteness()) {
        ActualZoneExtinguishingProgress& progress = PlayerData->ActualZoneExtinguishingProgress;
        progress.AddProgress(1 / static_cast<float>(CalculateTargetLiquidatedSourcesCount(fireZone)));

        // A zone's last fire is never relit, so a group can run out of fires with its bar short of full.
        if (progress.IsComplete() || AllZonesLiquidated(fireZone)) LiquidateZone(fireZone);
    } else if (AllZonesLiquidated(fireZone)) {
        LiquidateLinkedZones(fireZone);
        OnZoneLiquidate(fireZone);

        // The step that waited for this fire is saved as done already, and no bar is reset to save the zone with it.
        Tornel::Bootstrap::SaveGame();
    }
}

void LiquidateZoneSystem::LiquidateZone(FireZone& fireZone) {
    LiquidateLinkedZones(fireZone);
    OnZoneLiquidate(fireZone);
    // Drops what is left of the bar, so that a group that went out at 4 of 6 gives the next one no
    // head start.
    PlayerData->ActualZoneExtinguishingProgress.ResetProgress();
}

void LiquidateZoneSystem::LiquidateLinkedZones(FireZone& fireZone) {
    // The listeners go from the whole group before any zone is forced out, so that sources put out
    // by force can't count and complete the group a second time.
    for (const auto& zone : fireZone.Group()) zone->OnSourceLuquidate.RemoveAll(this);
    for (const auto& zone : fireZone.Group()) zone->LiquidateForced(true);
}

void LiquidateZoneSystem::OnZoneLiquidate(FireZone& fireZone) {
    screen->CompleteZoneUIScreen->ShowPanel();
    for (const auto& zone : fireZone.Group()) {
        GameData->ExtinguishingProgress.RemoveUnlockedFireZone(*zone);
        // UnlockZoneSystem looks zones up here before it ignites them, which keeps a completed one
        // from burning again.
        PlayerData->LiquidatedZonesData.AddZone(*zone);
    }
}

void LiquidateZoneSystem::OnProgressChange(float value) {
    fillTween.Kill();
    fillTween = screen->ZoneExtinguishingProgressSlider->FillTo(value, fillDuration).With(Ease::Linear);
}

void LiquidateZoneSystem::OnEnterToZone() {
    // Counted rather than flagged, since volumes can overlap: entering two and leaving one gives
    // 1, and the slider stays.
    ++containsZonesCount;
    RefreshSliderActivity();
}

void LiquidateZoneSystem::OnExitFromZone() {
    containsZonesCount = std::max(containsZonesCount - 1, 0);
    RefreshSliderActivity();
}

void LiquidateZoneSystem::RefreshSliderActivity() {
    const bool shown = containsZonesCount > 0;
    if (shown == sliderIsActive) return;
    sliderIsActive = shown;
    fadeTween.Kill();
    fadeTween = screen->ZoneExtinguishingProgressCanvasGroup->FadeTo(shown ? 1 : 0, fadeDuration);
}

}  // namespace Cinder
