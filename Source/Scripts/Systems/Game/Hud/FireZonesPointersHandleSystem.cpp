/*
 * Runs two arrows, one for zones meant for the runner and one for those meant for the car. Each
 * frame it finds the nearest fitting zone, decides whether its arrow shows and turns the arrow
 * toward it. Crossing a zone's border also switches the matching arrow at once, ahead of the next
 * frame's decision.
 */
#include "Scripts/Systems/Game/Hud/FireZonesPointersHandleSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Cinder {

namespace {

constexpr float searchRadius = 10000;
constexpr float turnRate = 5;
constexpr float edgeMargin = 200;

}  // namespace

void FireZonesPointersHandleSystem::OnInit() {
    camera = Camera::Main();
    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(GameZoneID::Fire_Extinguishing_Zone).AddListener(this, [this](const ZoneArgs& args) {
        OnZoneCrossed(args, true);
    });
    zones.GetGameZoneExitEvent(GameZoneID::Fire_Extinguishing_Zone).AddListener(this, [this](const ZoneArgs& args) {
        OnZoneCrossed(args, false);
    });

    const SpawnPlace place{.Parent = screen->ZonePointersParent.Get()};
    pointers = {{{.FireZoneUIPointer = playerPointerTemplate.Spawn(place)},
                 {.FireZoneUIPointer = carPointerTemplate.Spawn(place)}}};
    // Active starts as true, so this counts as a change and fades the new arrows out.
    for (ZonePointerData& pointer : pointers) SetActive(pointer, false);
}

void FireZonesPointersHandleSystem::OnUpdate() {
    const Vec3 position = PlayerControlsData->CurrentPlayer()->Position();
    for (size_t i = 0; i < controls.size(); ++i) {
        // Both searches measure from the body under control, so the car's arrow also starts from
        // the runner while the player is on foot.
        const Ref<FireZone>& zone = currentTargetFireZones[i] = NearestZoneFor(controls[i], position);
        SetActive(pointers[i], ShouldPointTo(zone.Get()));
        // A hidden arrow is aimed too as long as it has a zone, so it is already turning the right
        // way when it fades in.
        if (zone) Aim(*pointers[i].FireZoneUIPointer, position, zone->Position());
    }
}

FireZone* FireZonesPointersHandleSystem::NearestZoneFor(CurrentControl control, Vec3 position) const {
    FireZone* nearest = nullptr;
    // Doubles as the limit: a zone at this distance or beyond is not chosen. Of two equally near
    // zones the first in the list wins.
    float best = searchRadius;
    for (const Ref<FireZone>& zone : GameData->ExtinguishingProgress.UnlockedFireZones()) {
        if (zone->TargetPlayerControl != control || zone->FireLuquidated() || !zone->ZoneEnable()) continue;
        const float distance = glm::distance(zone->Position(), position);
        if (distance < best) {
            best = distance;
            nearest = zone.Get();
        }
    }
    return nearest;
}

bool FireZonesPointersHandleSystem::ShouldPointTo(const FireZone* zone) const {
    if (zone == nullptr) return false;
    const GameZoneBoundsComponent& bounds = *zone->AttachedGameZoneBounds;
    // The tank is that of the body under control, whatever body the zone is meant for, so an empty
    // one hides both arrows.
    const auto& tank = PlayerData->GetExtinguishingProperties(PlayerControlsData->CurrentControl()).ExtinguisherStock;
    return !bounds.ControlStaying(zone->TargetPlayerControl) &&
           !bounds.ControlStaying(CurrentControl::Helicopter_Player) && !tank.StockIsEnd();
}

void FireZonesPointersHandleSystem::Aim(UIPointer& pointer, Vec3 from, Vec3 to) const {
    SceneObject& turned = pointer.PointerParent->Object();
    const Quat wanted = TransformExtensions::GetScreenRotationFromGlobalDirection(from, to, *camera);
    // Takes a share of the remaining turn, 5 * 0.02 = 10% at 50 frames per second.
    turned.SetRotation(Lerp(turned.Rotation(), wanted, Time::Delta() * turnRate));
    // Uses the smoothed rotation, not the wanted one, so the arrow's distance fits the angle it
    // shows during the turn.
    pointer.PlaceAt(TransformExtensions::GetMagnitudeFromRotation(ToEuler(turned.LocalRotation()).z, *camera) -
                    edgeMargin);
}

void FireZonesPointersHandleSystem::OnZoneCrossed(const ZoneArgs& args, bool entered) {
    const auto* zone = FindZoneArg<FireZone>(args);
    if (zone == nullptr || PlayerControlsData->CurrentControl() == CurrentControl::Helicopter_Player) return;
    for (size_t i = 0; i < controls.size(); ++i) {
        // This is only the immediate answer to the event; the next OnUpdate applies all of
        // ShouldPointTo and may reverse it.
        if (controls[i] == zone->TargetPlayerControl) SetActive(pointers[i], !entered);
    }
}

void FireZonesPointersHandleSystem::SetActive(ZonePointerData& pointer, bool active) {
    if (std::exchange(pointer.Active, active) != active) pointer.FireZoneUIPointer->Fade(active);
}

}  // namespace Cinder
