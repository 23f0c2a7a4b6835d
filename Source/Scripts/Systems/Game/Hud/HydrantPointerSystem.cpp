/*
 * Gathers the water refill zones once at start, then each frame aims one pointer from the current
 * body to the nearest of them. It is shown while that body's tank is empty and the body is not in
 * that zone. OnUpdate makes the decision, and SetPointerActive turns a change of it into tweens.
 */
#include "Scripts/Systems/Game/Hud/HydrantPointerSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Extensions/PointersExtensions.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Cinder {

void HydrantPointerSystem::OnInit() {
    for (GameZoneBoundsComponent* zone : Scene::Current().FindAll<GameZoneBoundsComponent>()) {
        if (zone->GameZoneID == GameZoneID::Water_Stock_Increase_Zone) hydrantZones.emplace_back(zone);
    }
    camera = Camera::Main();
    pointerInstance = pointerTemplate.Spawn({.Parent = screen->ZonePointersParent.Get()});
    SetPointerActive(false);
}

void HydrantPointerSystem::OnUpdate() {
    const Vec3 position = PlayerControlsData->CurrentPlayer()->Position();
    const GameZoneBoundsComponent* hydrant = TransformExtensions::GetNearestObject(hydrantZones, position);
    // Without a nearest zone there is nothing to aim at, and the lines below would dereference
    // null.
    if (hydrant == nullptr) return SetPointerActive(false);

    const CurrentControl control = PlayerControlsData->CurrentControl();
    const bool tankIsEmpty = PlayerData->GetExtinguishingProperties(control).ExtinguisherStock.StockIsEnd();
    SetPointerActive(tankIsEmpty && !hydrant->ControlStaying(control));

    pointerInstance->PointOnFixedOrbit(position, hydrant->Position(), *camera);
}

void HydrantPointerSystem::SetPointerActive(bool active) {
    // OnUpdate calls this every frame, so tweens start only when the state really changes.
    if (std::exchange(pointerActive, active) == active) return;
    PointersExtensions::SetPointerActive(*pointerInstance, lastTweens, active);
}

}  // namespace Cinder
