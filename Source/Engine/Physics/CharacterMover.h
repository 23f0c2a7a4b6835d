#pragma once

#include "Engine/Physics/Collider.h"

namespace Cinder {

/// An upright capsule that walks: it slides along walls, climbs kerbs, stairs and ramps, and pushes nothing.
/// By default it is the size of a person whose origin is at the feet.
class CharacterMover : public CapsuleCollider {
public:
    CharacterMover();

    float StepHeight = 0.35f;
    float SteepestSlope = 50;  ///< Degrees.

    /// Raised after a move, once for each collider that it walked into.
    Event<Collider&> OnHit;

    /// Goes as far as it can; meant to be called once in a physics step. Does nothing while disabled.
    void Move(Vec3 displacement);

    /// What the last move really covered, by the length of a step.
    Vec3 Velocity() const { return velocity; }
    bool IsGrounded() const { return grounded; }

    void OnCreate() override;
    void OnDisable() override;

private:
    Vec3 velocity;
    bool grounded = false;
    float footing = 0;  // how far above its lowest point it rests on the ground, as it does on the edge of a step
};

}  // namespace Cinder
