/*
 * Ties a collider's life in the scene to its proxy in the physics world, and turns its fields and
 * its object's pose into a Solid. Sizes use the absolute scale, so mirrored objects keep a proper
 * shape.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Internal/PhysicsWorld.h"

namespace Cinder {

Collider::Collider() = default;
Collider::~Collider() = default;

bool Collider::IsScenery() const {
    return !IsYielding && RoleOf(*this) == ColliderRole::Scenery;
}

void Collider::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Current();
    if (!proxy) proxy = std::make_unique<PhysicsProxy>(*this, world.NextSerial());
    world.Add(*proxy);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*proxy);
    // A collider that is switched off on an active object keeps its proxy, and with it its serial,
    // for the next time it is enabled.
    if (IsDestroyed() || !Object().IsActiveInScene()) proxy.reset();
}

void Collider::OnMoved() {
    if (IsLive() && proxy) PhysicsWorld::Current().NoteMoved(*proxy);
}

Solid BoxCollider::WorldSolid() const {
    const SceneObject& object = Object();
    return {object.ToWorld(Center), object.Rotation(), glm::abs(Size * object.WorldScale()) / 2.0f};
}

Solid SphereCollider::WorldSolid() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {.Center = Object().ToWorld(Center), .Radius = Radius * std::max({scale.x, scale.y, scale.z})};
}

Solid CapsuleCollider::WorldSolid() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // The wider of the two scales across the shaft.
    const float radius = Radius * std::max(scale[(Direction + 1) % 3], scale[(Direction + 2) % 3]);
    // Height 2 and radius 0.5 at scale 1 leave a half shaft of 0.5. A capsule no taller than it is
    // wide becomes a sphere.
    const float halfShaft = std::max(Height * scale[Direction] / 2 - radius, 0.0f);

    Quat rotation = Object().Rotation();
    if (Direction != 1) rotation *= AngleAxis(90, Direction == 0 ? Axis::Forward : Axis::Right);
    return {Object().ToWorld(Center), rotation, {0, halfShaft, 0}, radius};
}

}  // namespace Cinder
