#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// A sprung wheel, on a child of a DynamicBody's object; that child marks the hub of the vehicle standing at rest.
/// It rolls on scenery only.
class Wheel : public Component {
public:
    // Read when the body is enabled.
    float Radius = 0.3f;
    float Travel = 0.25f;  ///< How far the hub can rise.
    float Stiffness = 40;  ///< The spring's force for a unit of compression and of the body's mass.
    float Damping = 4;
    float Grip = 2;  ///< The tyre's coefficient of friction.

    // Read in every step.
    float MotorTorque = 0;
    float BrakeTorque = 0;  ///< Any brake overrides the motor.
    float SteerAngle = 0;   ///< Degrees, positive to the right.

    /// Negative while it rolls backwards, and exactly 0 when it as good as stands.
    float RevolutionsPerMinute() const { return revolutionsPerMinute; }

    /// The hub as it is sprung, steered and rolled; its axle lies along x.
    Pose WorldPose() const;

private:
    friend class Chassis;

    float revolutionsPerMinute = 0;
    float rollAngle = 0;
    float rise = 0;
};

}  // namespace Cinder
