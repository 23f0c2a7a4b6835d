#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <memory>
#include <optional>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Internal/ConvexShape.h"

namespace Cinder {

class SimulatedBody;

enum class ColliderRole { Scenery, Trigger, Character, Kinematic, Dynamic };

ColliderRole RoleOf(const Collider& collider);

/// What the physics world keeps of a collider. It lasts while the collider's object stays active, also through a
/// time when the collider itself is switched off, and the pairs that it is part of end silently with it.
class PhysicsProxy final : public Tracked {
public:
    PhysicsProxy(Collider& collider, uint64_t serial);
    ~PhysicsProxy();

    Collider& Owner;

    /// Puts pairs in an order that is the same in every run.
    const uint64_t Serial;

    ConvexShape Shape;
    ColliderRole Role = ColliderRole::Scenery;
    bool Yields = false;

    /// Its object has moved since Shape was set.
    bool IsStale = false;

    /// Its place in the ColliderIndex; none while it is switched off or scaled to nothing.
    struct Slot {
        int List = 0;
        size_t Index = 0;
    };
    std::optional<Slot> Listed;

    // What stands for it in the simulation, if anything does.
    std::unique_ptr<btCollisionObject> Obstacle;
    std::unique_ptr<SimulatedBody> Body;
};

}  // namespace Cinder
