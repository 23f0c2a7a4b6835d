/*
 * Sorts colliders into the roles that decide how the physics world treats them, and builds a proxy
 * from its collider's solid.
 */
#include "Engine/Physics/Internal/PhysicsProxy.h"

#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Physics/Internal/SimulatedBody.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {

ColliderRole RoleOf(const Collider& collider) {
    if (collider.IsTrigger) return ColliderRole::Trigger;
    if (dynamic_cast<const CharacterMover*>(&collider) != nullptr) return ColliderRole::Character;

    const auto* body = collider.Object().FindAbove<DynamicBody>();
    if (body == nullptr) return ColliderRole::Scenery;
    // Just one collider on the body's own object can be simulated, the one that Find gives; the
    // others below the body count as kinematic.
    const bool simulated = body->IsEnabled() && !body->IsKinematic() && body->Object().Find<Collider>() == &collider;
    return simulated ? ColliderRole::Dynamic : ColliderRole::Kinematic;
}

PhysicsProxy::PhysicsProxy(Collider& collider, uint64_t serial)
    : Owner(collider), Serial(serial), Shape(collider.WorldSolid()) {}

PhysicsProxy::~PhysicsProxy() = default;

}  // namespace Cinder
