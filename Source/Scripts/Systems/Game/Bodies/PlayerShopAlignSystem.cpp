/*
 * Turns the runner towards the main camera on stay events of his improvements zone, unless the
 * stick is deflected beyond restingDeflection, so that he can still walk about there facing his
 * own way.
 */
#include "Scripts/Systems/Game/Bodies/PlayerShopAlignSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Cinder {

void PlayerShopAlignSystem::OnInit() {
    camera = Camera::Main();
    GameData->GameZonesInfo.GetGameZoneStayEvent(GameZoneID::Player_Improvements_Zone)
        .AddListener(this, &PlayerShopAlignSystem::FaceCamera);
}

void PlayerShopAlignSystem::FaceCamera() {
    if (glm::length(UserInput->JoystickOffcet()) > restingDeflection) return;
    SceneObject& runner = PlayerControlsData->RunningPlayer->Object();
    runner.SetRotation(LookRotation(TransformExtensions::XZ(camera->Position() - runner.Position())));
}

}  // namespace Cinder
