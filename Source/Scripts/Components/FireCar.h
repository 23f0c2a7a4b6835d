#pragma once

#include <vector>

#include "Scripts/Components/Player.h"

namespace Cinder {

class DynamicBody;
struct Material;
class Wheel;

struct CarFlasher {
    Ref<Material> FlashMaterial;
};

struct CarMotionProperties {
    float MaxMoveForwardsJoystickAngle = 0;
    float MaxSteerAngle = 0;         ///< Degrees.
    float WheelSideRotateSpeed = 0;  ///< How fast the steering follows the stick.
    float HoseRotateSpeed = 0;       ///< Degrees a second.
    float AccelerationMultiplier = 0;
    float BrakeTorque = 0;
};

struct WheelData {
    bool isTurning = false;
    bool isTorque = false;
    Ref<Wheel> PhysicsWheel;
    Ref<SceneObject> WheelTransform;  ///< The wheel that is seen.
    Vec3 startWheelsRotation;         ///< Euler degrees by which it is turned from the physics wheel.
};

struct CarElements {
    float flashersFrequency = 0;
    std::vector<CarFlasher> CarFlashers;
    Cinder::CarMotionProperties CarMotionProperties;
    std::vector<WheelData> Wheels;
    Ref<SceneObject> FireHose;          ///< The hose's yaw joint.
    Ref<SceneObject> FireHoseVertical;  ///< Its pitch joint.
    Ref<DynamicBody> PhysicsBody;
};

/// The fire engine.
class FireCar : public Player {
public:
    FireCar() { CurrentControl = Cinder::CurrentControl::Car_Player; }

    Cinder::CarElements CarElements;

    Vec3 Velocity() const override;

    void OnCreate() override;

private:
    Routine FollowRemoteConfig();
    void ApplyConfig();
};

}  // namespace Cinder
