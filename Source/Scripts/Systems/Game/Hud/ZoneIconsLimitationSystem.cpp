/*
 * Keeps a list of icons for burning zones that the current body has entered but may not put out.
 * Zone enter events add or revive an entry, while exit events and a change of body fade it out.
 * OnUpdate places the icons that are in the list, fading ones included. An entry leaves the list
 * when its fade-out completes, not when the fade is asked for.
 */
#include "Scripts/Systems/Game/Hud/ZoneIconsLimitationSystem.h"

#include <algorithm>
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Cinder {

namespace {

constexpr int iconCount = 4;
constexpr float fadeSeconds = 0.5f;

/// The share of a zone's width and depth within which its icon follows the player.
constexpr float roamingShare = 0.75f;

}  // namespace

void ZoneIconsLimitationSystem::OnInit() {
    camera = Camera::Main();
    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(GameZoneID::Fire_Extinguishing_Zone)
        .AddListener(this, &ZoneIconsLimitationSystem::OnZoneEnter);
    zones.GetGameZoneExitEvent(GameZoneID::Fire_Extinguishing_Zone)
        .AddListener(this, &ZoneIconsLimitationSystem::OnZoneExit);
    PlayerControlsData->OnControlChange.AddListener(this, &ZoneIconsLimitationSystem::OnControlChange);
    iconsPull.emplace(iconCount, iconTemplate, *screen->UpPointersParent);
}

void ZoneIconsLimitationSystem::OnUpdate() {
    for (const IconInfo& icon : icons) {
        // Extents are half sizes, so doubling them restores the full size before the share is
        // taken: a zone 20 wide has an extent of 10 and gives 15.
        const Bounds& bounds = icon.Zone->AttachedGameZoneBounds->Bounds;
        const Vec2 place = MathExtensions::CalculateIconScreenPosition(PlayerControlsData->CurrentPlayer()->Object(),
                                                                       TransformExtensions::XZ(bounds.Center),
                                                                       bounds.Extents * (2 * roamingShare), *camera);
        icon.ZoneIconUIComponent->TargetTransform->Object().SetPosition(Vec3(place, 0));
    }
}

void ZoneIconsLimitationSystem::OnZoneEnter(const ZoneArgs& args) {
    auto* zone = FindZoneArg<FireZone>(args);
    // The zone must still burn and must refuse the current body; otherwise no icon is due.
    if (zone == nullptr || zone->Accepts(PlayerControlsData->CurrentControl()) || zone->FireLuquidated()) return;

    IconInfo* icon = FindIcon(zone);
    // An entry that is still fading out is used again, so a quick return does not give one zone
    // two icons.
    if (icon == nullptr)
        icon = &icons.emplace_back(IconInfo{.Zone = zone, .ZoneIconUIComponent = iconsPull->ExtractObject()});
    const bool onFoot = zone->TargetPlayerControl == CurrentControl::Running_Player;
    // Any target other than the running player gets the car sprite.
    icon->ZoneIconUIComponent->Image->Sprite = onFoot ? playerZoneSprite : carZoneSprite;
    SetShown(*icon, true);
}

void ZoneIconsLimitationSystem::OnZoneExit(const ZoneArgs& args) {
    // Also for a zone that has gone out meanwhile: nothing else would take its icon away.
    const auto* zone = FindZoneArg<FireZone>(args);
    IconInfo* icon = FindIcon(zone);
    // The null check comes first, so the zone is not dereferenced when no icon was found for it.
    if (icon != nullptr && !zone->Accepts(PlayerControlsData->CurrentControl())) SetShown(*icon, false);
}

void ZoneIconsLimitationSystem::OnControlChange(CurrentControl /*control*/) {
    // The entries are erased later, as their fades complete, so the list does not change under
    // this loop.
    for (IconInfo& icon : icons) SetShown(icon, false);
}

// The pointer leads into the vector and holds only until an entry is added or erased.
ZoneIconsLimitationSystem::IconInfo* ZoneIconsLimitationSystem::FindIcon(const FireZone* zone) {
    const auto found = std::ranges::find_if(icons, [zone](const IconInfo& icon) { return icon.Zone == zone; });
    return found != icons.end() ? &*found : nullptr;
}

void ZoneIconsLimitationSystem::SetShown(IconInfo& icon, bool shown) {
    const float goal = shown ? 1 : 0;
    // Running tweens are stopped first; an old fade-out could otherwise go on to erase an icon
    // that is shown again.
    icon.ColorTweener.Kill();
    icon.ScaleTweener.Kill();
    icon.ColorTweener = icon.ZoneIconUIComponent->Image->FadeTo(goal, fadeSeconds);
    icon.ScaleTweener = Tweens::Scale(icon.ZoneIconUIComponent->TargetTransform->Object(), Vec3(goal), fadeSeconds);
    if (shown) return;
    // The zone is captured rather than the entry, because adding or erasing other entries during
    // the half second may move this one in memory.
    icon.ColorTweener.OnComplete([this, zone = icon.Zone] {
        std::erase_if(icons, [&zone](const IconInfo& entry) { return entry.Zone == zone; });
    });
}

}  // namespace Cinder
