/*
 * Eases the camera toward a pose worked out from the current preset at each fixed step. Changing
 * the preset never moves the camera itself: it replaces the goal, may reset the shared speed
 * multiplier, and tells the listeners. A preset must be set before the first fixed step, which
 * dereferences it.
 */
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"

#include "Engine/Rendering/Camera.h"

namespace Cinder {
namespace {

constexpr float recoveryGain = 1.3f;
constexpr float rotationGain = 1.5f;

}  // namespace

void CameraMovementSystem::SetFollowProperties(Ref<ICameraFollowProperties> properties) {
    if (!properties) return;
    followProperties = properties;
    if (const auto target = properties->Target()) targetCachedPosition = target->Position();
    // From 0 the camera starts at rest and gathers speed again in OnFixedUpdate.
    if (properties->SlowDownTranslation()) currentMoveSpeedMultiplier = 0;
    OnPropertiesChange.Raise(*properties);
}

void CameraMovementSystem::OnInit() {
    cameraTransform = Camera::Main().Object();
    cameraTransform->SmoothBetweenSteps();
}

void CameraMovementSystem::OnFixedUpdate() {
    // Closes a share of the gap to full speed: with a step of 0.02 s and the default 1.5, that is
    // 1.5 * 0.02 * 1.3, about 4% a step.
    currentMoveSpeedMultiplier =
        Lerp(currentMoveSpeedMultiplier, 1.0f, propertiesTranslationSpeed * Time::Step * recoveryGain);

    const ICameraFollowProperties& preset = *followProperties;
    const auto target = preset.Target();
    // The target comes first, then a fixed position, then the last known place, so the goal holds
    // still when a target goes away.
    targetCachedPosition = target ? target->Position() : preset.TargetPosition().value_or(targetCachedPosition);

    // The view's direction is the preset's alone, so the picture does not swing while the camera lags.
    const Pose goal{targetCachedPosition + preset.RelativeOffcet(),
                    LookRotation(preset.CameraLookOffcet() - preset.RelativeOffcet())};
    const float pace = currentMoveSpeedMultiplier * Time::Step;
    cameraTransform->SetWorldPose(
        {Lerp(cameraTransform->Position(), goal.Position, pace * moveSpeed),
         Lerp(cameraTransform->Rotation(), goal.Rotation, pace * rotationGain * rotateSpeed)});
}

}  // namespace Cinder
