/*
 * Moves a character by handing the wish to a Stride, sideways first and then up or down, and takes
 * over what the Stride achieved. The footing found by one move's fall feeds the next move's walk.
 */
#include "Engine/Physics/CharacterMover.h"

#include "Engine/Physics/Internal/PhysicsWorld.h"
#include "Engine/Physics/Internal/Stride.h"

namespace Cinder {

CharacterMover::CharacterMover() {
    Radius = 0.3f;
    Height = 1.6f;
    Center = {0, Height / 2, 0};
}

void CharacterMover::Move(Vec3 displacement) {
    if (!IsLive()) return;
    Stride stride(*this, PhysicsWorld::Current().Colliders(), glm::length(displacement));
    stride.StepClear();
    stride.Walk({displacement.x, 0, displacement.z}, footing);

    std::optional<float> landing;
    if (displacement.y > 0) {
        stride.Rise(displacement.y);
    } else {
        // Level moves come here too, since only a fall can leave the character grounded.
        landing = stride.Fall(-displacement.y);
    }
    grounded = landing.has_value();
    footing = landing.value_or(0);
    velocity = stride.Displacement() / Time::Step;
    Object().SetPosition(Position() + stride.Displacement());

    // Raised last, so that handlers find the new position, velocity and grounding.
    for (Collider* collider : stride.Touched()) OnHit.Raise(*collider);
}

void CharacterMover::OnCreate() {
    Object().SmoothBetweenSteps();
}

void CharacterMover::OnDisable() {
    CapsuleCollider::OnDisable();
    // Otherwise the first move after enabling would walk with a stale footing.
    velocity = Vec3(0);
    grounded = false;
    footing = 0;
}

}  // namespace Cinder
