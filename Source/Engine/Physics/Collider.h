#pragma once

#include <memory>

#include "Engine/Physics/Solid.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

class PhysicsProxy;

/// Gives its object a shape on the object's layer. It follows the object's activation, pose and scale, and is absent
/// while scaled to nothing. Its fields are read when it is enabled.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    Vec3 Center;  ///< In its object's space.

    /// A trigger stops nothing and no cast sees it. It reports the characters and bodies that enter and leave it.
    bool IsTrigger = false;

    /// A yielding collider neither stops nor is stopped by anything, but is still seen by casts and triggers, and a
    /// character that walks into it reports the hit.
    bool IsYielding = false;

    /// The friction of a contact is the product of those of its two colliders.
    float Friction = 0.7f;

    /// Both hold at any time, also while the object is inactive or still being built.
    virtual Solid WorldSolid() const = 0;
    Bounds WorldBounds() const { return WorldSolid().Enclosure(); }

    /// Part of the scenery: it stops things, and is neither a character nor the shape of a body.
    bool IsScenery() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DynamicBody;

    void OnMoved() override;

    std::unique_ptr<PhysicsProxy> proxy;
};

class BoxCollider : public Collider {
public:
    Vec3 Size{1};

    Solid WorldSolid() const override;
};

/// Scales by the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius = 0.5f;

    Solid WorldSolid() const override;
};

class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2;   ///< From tip to tip.
    int Direction = 1;  ///< The axis it lies along: 0 for x, 1 for y, 2 for z.

    Solid WorldSolid() const override;
};

}  // namespace Cinder
