#pragma once

#include <optional>
#include <vector>

#include "Scripts/Systems/Game/Bodies/PlayerMoveSystemBase.h"

namespace Cinder {

class FireCar;
struct CarElements;
struct CarMotionProperties;
struct WheelData;

/// Drives the fire engine toward where the stick points, aims its hose and pulses its flashers. It has no reverse.
class FireCarMoveSystem final : public PlayerMoveSystemBase {
public:
    enum class AccelerateMode {
        Wheel_Torque = 0,    ///< The wheels alone drive.
        Velocity_Force = 1,  ///< The body's velocity is steered as well.
    };

    enum class SteeringGain {
        None = 0,
        Add_Angular_Velocity = 1,  ///< Adds nothing.
        Add_Forced_Rotation = 2,   ///< The yaw is pulled toward the stick as well.
    };

    // Only with both can the engine turn on the spot, which is what gets it away from a wall.
    AccelerateMode accelerateMode = AccelerateMode::Velocity_Force;
    SteeringGain steeringGain = SteeringGain::Add_Forced_Rotation;

    /// Its top speed for a point of the speed characteristic, with the stick pushed all the way.
    static constexpr float VelocityPerSpeed = 1.0f / 12;

    void OnInit() override;

    void Move() override;
    void OnMovingStop() override;
    void ActivateExtinguisher() override;
    void DeactivateExtinguisher() override;

    /// The nearest burning source that can be seen from there.
    std::optional<Vec3> GetTargetFirePosition(Vec3 carPosition) const;

private:
    struct MoveParams {
        float Steer = 0;     ///< -1..1, positive to the right.
        float Throttle = 0;  ///< 0..1.
    };

    FireCar& Car() const;
    CarElements& Parts() const;

    /// Each model of the engine has a tuning of its own, so each entry takes it anew.
    const CarMotionProperties& RefreshCarMotionProperties();

    void InitCarProperties();
    void OnSpeedChange(float value) { speed = value; }
    MoveParams CalculateMoveParams(Vec3 offcet) const;
    bool TryBrake(const std::vector<WheelData>& wheelsData, MoveParams localOffcet);
    void DriveWheels(MoveParams localOffcet);
    void SteerVelocity(float throttle);
    void LimitTilt();
    void AppendAdditionalSteering(Vec3 globalOffcet, MoveParams localOffcet);
    void AimHose();
    static void SyncWheelsPose(const WheelData& wheelData);
    void ChangeFlashersEmission();

    const CarMotionProperties* carMotionProperties = nullptr;
    float speed = 0;
    Quat lastRotation;
};

}  // namespace Cinder
