/*
 * Holds a body's motion and settings, and has the physics world take in the collider's proxy again
 * whenever a change needs a new body.
 */
#include "Engine/Physics/DynamicBody.h"

#include "Engine/Physics/Internal/PhysicsWorld.h"

namespace Cinder {

void DynamicBody::SetKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    velocity = angularVelocity = Vec3(0);
    Rebuild();
}

void DynamicBody::SetAngularVelocity(Vec3 value) {
    const float spin = glm::length(value);
    // Keeps the axis: a spin of 14 is halved to 7.
    angularVelocity = spin > FastestSpin ? value * (FastestSpin / spin) : value;
}

void DynamicBody::SetCenterOfMass(Vec3 localPoint) {
    if (std::exchange(centerOfMass, localPoint) != localPoint) Rebuild();
}

void DynamicBody::OnCreate() {
    Object().SmoothBetweenSteps();
}

void DynamicBody::OnDisable() {
    if (Object().IsActiveInScene()) Rebuild();
}

void DynamicBody::Rebuild() {
    const Collider* collider = Object().Find<Collider>();
    // A collider that is not live needs nothing here, as its own OnEnable adds it.
    if (collider != nullptr && collider->IsLive()) PhysicsWorld::Current().Add(*collider->proxy);
}

}  // namespace Cinder
