/*
 * Each frame, while the picture is visible, turns the object towards the camera using only the
 * horizontal direction.
 */
#include "Scripts/Tools/LookToCamera.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Extensions/TransformExtensions.h"

namespace Cinder {

void LookToCamera::OnStart() {
    _cam = Camera::Main().Object();
}

void LookToCamera::OnFrame() {
    if (!_cam || !_mySprite->IsVisible()) return;
    const Vec3 toCamera = TransformExtensions::XZ(_cam->Position() - Position());
    // With the camera straight above or below, no horizontal direction remains, so the last
    // rotation is kept.
    if (glm::length(toCamera) >= DirectionEpsilon) Object().SetRotation(LookRotation(toCamera));
}

}  // namespace Cinder
