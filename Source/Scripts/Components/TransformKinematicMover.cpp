/*
 * Steers by adding a pull toward the target to a velocity that carries over from one physics step
 * to the next.
 */
#include "Scripts/Components/TransformKinematicMover.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void TransformKinematicMover::OnCreate() {
    Object().SmoothBetweenSteps();
}

void TransformKinematicMover::ResetMover() {
    moveStarted = false;
    targetIsReached = false;
    Target = nullptr;
    OnTargetReach.Clear();
}

void TransformKinematicMover::OnStep() {
    if (!Target || !moveStarted || targetIsReached) return;

    const Vec3 way = Target->Position() - Position();
    const float distance = glm::length(way);
    // The factor is 1 from 350 away or further, 2 at 175 and about 4.4 at 80; the lower bound
    // keeps the divisor from reaching zero.
    const float nearness = pullGrowsWithin / std::clamp(distance, DirectionEpsilon, pullGrowsWithin);
    CurrentVelocity += Normalized(way) * VelocityChangeMultiplier * nearness;
    if (glm::length(CurrentVelocity) > VelocityLimit) CurrentVelocity = Normalized(CurrentVelocity) * VelocityLimit;
    Object().SetPosition(Position() + CurrentVelocity * Time::Step);

    if (distance <= targetTreshold) {
        // Set before the event, so that a listener that calls ResetMover does not have its reset
        // undone.
        targetIsReached = true;
        OnTargetReach.Raise(*this);
    }
}

}  // namespace Cinder
