#pragma once

#include <optional>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Lets the physics move its object, whose shape is the first collider on it. To put the body
/// somewhere else or turn it, set the object's pose. Its fields are read when that collider is enabled.
class DynamicBody : public Component {
public:
    float Mass = 1;
    bool HasGravity = true;

    /// The share of its velocity that it loses in a second, 0..1.
    float Drag = 0;
    float AngularDrag = 0.05f;

    /// Nothing tips it; it turns about the vertical only.
    bool StaysUpright = false;

    /// The box that its origin cannot leave. At its sides the body is held back, but keeps its velocity.
    std::optional<Bounds> Confines;

    /// A kinematic body goes only where its object is put. It stops characters; a dynamic body that meets it is not
    /// held up, but both hear of the contact.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }
    void AddImpulse(Vec3 impulse) { velocity += impulse / Mass; }

    /// Radians a second about each world axis. No body spins faster than FastestSpin.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    static constexpr float FastestSpin = 7;

    /// In its object's space; without one it is the middle of the collider.
    std::optional<Vec3> CenterOfMass() const { return centerOfMass; }
    void SetCenterOfMass(Vec3 localPoint);

    void OnCreate() override;
    void OnEnable() override { Rebuild(); }
    void OnDisable() override;

private:
    void Rebuild();

    Vec3 velocity;
    Vec3 angularVelocity;
    std::optional<Vec3> centerOfMass;
    bool kinematic = false;
};

}  // namespace Cinder
