/*
 * Turns a zone's doors by their own angles when it unlocks and back when it locks. Every rotation
 * is worked out from the shut one noted in OnInit, so the doors must stand shut when that runs.
 */
#include "Scripts/Systems/Game/Zones/UnlockZoneDoorsOpenSystem.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Scripts/Components/UnlockZoneDoorsOpenComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {
namespace {

constexpr float swingDuration = 1;

}  // namespace

void UnlockZoneDoorsOpenSystem::OnInit() {
    for (UnlockZoneDoorsOpenComponent* doors : Scene::Current().FindAll<UnlockZoneDoorsOpenComponent>()) {
        UnlockableZoneComponent& zone = *doors->UnlockableZoneComponent;
        zone.OnZoneUnlock.Add(this, [this, doors] { OnZoneUnlock(*doors); });
        zone.OnZoneLock.Add(this, [this, doors] { OnZoneLock(*doors); });
        for (const auto& [door, angle] : doors->DoorsData) {
            // Noted before the next line can turn the door, or the open position would pass for
            // the shut one.
            shutDoors.push_back({door, door->Rotation()});
            // Set at once, without a swing, since the zone was open before.
            if (zone.Unlocked) door->SetRotation(RotationOf(*door, angle));
        }
    }
}

void UnlockZoneDoorsOpenSystem::OnZoneUnlock(const UnlockZoneDoorsOpenComponent& component) const {
    for (const auto& [door, angle] : component.DoorsData)
        Tweens::Rotate(*door, RotationOf(*door, angle), swingDuration);
}

void UnlockZoneDoorsOpenSystem::OnZoneLock(const UnlockZoneDoorsOpenComponent& component) const {
    for (const DoorData& data : component.DoorsData)
        Tweens::Rotate(*data.Door, RotationOf(*data.Door, 0), swingDuration);
}

Quat UnlockZoneDoorsOpenSystem::RotationOf(const SceneObject& door, float openBy) const {
    const auto shut = std::ranges::find_if(shutDoors, [&door](const ShutDoor& known) { return known.Door == &door; });
    // Multiplied from the left, the turn is about the world's up axis. An angle of 0 gives back
    // the shut rotation, which is how OnZoneLock closes the doors.
    return AngleAxis(openBy, Axis::Up) * shut->Rotation;
}

}  // namespace Cinder
