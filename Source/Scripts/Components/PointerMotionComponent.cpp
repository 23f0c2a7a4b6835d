#include "Scripts/Components/PointerMotionComponent.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void PointerMotionComponent::OnCreate() {
    if (!startPosition) startPosition = Object().LocalPosition();
    startScale = Object().LocalScale();
}

// In the late pass, so that a marker shown or moved during a frame is never drawn at its old place.
void PointerMotionComponent::OnLateFrame() {
    const auto swing = [](float speed) { return static_cast<float>(std::cos(Time::Now() * speed)); };
    Object().Turn(rotateAxis * rotateSpeed * Time::Delta());
    Object().SetLocalPosition(*startPosition + moveAmplitude * swing(moveSpeed));
    Object().SetLocalScale(startScale + scaleAmplitude * swing(scaleSpeed));
}

}  // namespace Cinder
