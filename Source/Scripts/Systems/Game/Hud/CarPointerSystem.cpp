/*
 * While the runner is controlled, shows an arrow whenever the car's position is outside the screen
 * bounds, turns it from the runner toward the car and places it near the screen's edge.
 * SetPointerActive starts a fade only when the state changes, so OnUpdate can call it every frame.
 */
#include "Scripts/Systems/Game/Hud/CarPointerSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Screens/PointersUIScreen.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

namespace {

constexpr int offScreenMargin = 50;
constexpr float edgeMargin = 300;

}  // namespace

void CarPointerSystem::OnInit() {
    camera = Camera::Main();
    pointer =
        pointerTemplate.Spawn({.Parent = Tornel::UIManager::GetUIScreen<PointersUIScreen>().UpPointersParent.Get()});
    // The flag starts as true, so this call counts as a change and fades out the newly spawned
    // arrow.
    SetPointerActive(false);
}

void CarPointerSystem::OnUpdate() {
    if (PlayerControlsData->CurrentControl() != CurrentControl::Running_Player) return;
    const Vec3 car = PlayerControlsData->FireCarPlayer->Position();
    SetPointerActive(!MathExtensions::WorldPointInScreenBounds(car, *camera, offScreenMargin));
    if (!pointerIsActive) return;

    const Vec3 position = PlayerControlsData->CurrentPlayer()->Position();
    const Quat rotation = TransformExtensions::GetScreenRotationFromGlobalDirection(position, car, *camera);
    pointer->Object().SetRotation(rotation);
    // The reach depends on the arrow's angle, and the margin pulls it inward: 900 becomes 600.
    pointer->PlaceAt(TransformExtensions::GetMagnitudeFromRotation(ToEuler(rotation).z, *camera) - edgeMargin);
}

void CarPointerSystem::SetPointerActive(bool active) {
    if (std::exchange(pointerIsActive, active) != active) pointer->Fade(active);
}

}  // namespace Cinder
