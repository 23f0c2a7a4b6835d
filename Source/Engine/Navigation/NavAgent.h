#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Walks its object over the walkable surface, round other agents, and turns it the way it goes. An object that
/// something else moves walks on from where it was put. Away from the surface it stands still.
class NavAgent : public Component {
public:
    float Speed = 3;
    float Acceleration = 12;
    float TurnSpeed = 540;  ///< Degrees a second.
    float StoppingDistance = 0;
    float Radius = 0.3f;

    /// The point of the surface it is bound for; its own position while it has none.
    Vec3 Destination() const { return destination.value_or(Position()); }

    /// Sends it to the point of the surface nearest to `point`. One far from any surface is ignored, and a disabled
    /// agent has no destination.
    void SetDestination(Vec3 point);

    /// Puts it on the surface nearest to `point` at once, at rest and without a destination.
    void Warp(Vec3 point);

    Vec3 Velocity() const { return velocity; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    std::optional<Vec3> destination;
    Vec3 velocity;
};

}  // namespace Cinder
