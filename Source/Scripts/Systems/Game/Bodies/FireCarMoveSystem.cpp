/*
 * Turns the stick into wheel torque, steering and direct changes to the body's velocity and
 * rotation. Move works out steer and throttle, then either brakes or drives; after that it pulls
 * the yaw toward the stick, aims the hose at the nearest visible fire and pulses the flashers. The
 * tuning must be refreshed before all this, since the later steps read it through
 * carMotionProperties, which starts null. OnSpeedChange keeps the speed in step with the player's
 * characteristic.
 */
#include "Scripts/Systems/Game/Bodies/FireCarMoveSystem.h"

#include <algorithm>

#include "Engine/Physics/DynamicBody.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Wheel.h"
#include "Engine/Rendering/Material.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder {
namespace {

constexpr float idleThrottle = 0.02f;

/// The wheels are at full lock when the stick is this many steering locks off the heading.
constexpr float fullLockSpan = 2.3f;

// What a point of the speed characteristic is worth.
constexpr float torquePerSpeed = 5;
constexpr float turnPerSpeed = 1.0f / 150;

constexpr float sideslipRecovery = 2;
constexpr float brakeDrag = 0.5f;
constexpr float parkingBrakeFactor = 5;
constexpr float steepestTilt = 15;
constexpr float forcedTurnGain = 0.5f;
constexpr float greatestForcedTurn = 0.3f;

// The hose only points up, from level to 50 degrees, read in 0..360 where a downward pitch is small: a fire level with
// the engine or below it therefore takes the steepest pitch, and the jet is thrown up to fall onto it.
constexpr float steepestHosePitch = 310;
constexpr float levelHosePitch = 359.99f;
constexpr float farthestFire = 1000;
constexpr Vec3 flameHeight{0, 0.7f, 0};

constexpr float flasherDegreesPerSecond = 100;
constexpr float flasherGlow = 0.3f;

}  // namespace

void FireCarMoveSystem::OnInit() {
    PlayerControlsData->OnPlayerChange.Add(this, [this](CurrentControl control, Player& /*body*/) {
        if (control == CurrentControl::Car_Player) InitCarProperties();
    });
    InitCarProperties();

    Characteristic& moveSpeed =
        PlayerData->ExtinguishingCarProperties.GetCharacteristic(CharacteristicID::Car_Move_Speed);
    moveSpeed.OnValueChange.Add(this, &FireCarMoveSystem::OnSpeedChange);
    // The event tells only of later changes; without this call the speed would stay 0 until the
    // first one.
    OnSpeedChange(moveSpeed);
}

void FireCarMoveSystem::InitCarProperties() {
    Parts().PhysicsBody->SetCenterOfMass(Vec3(0));
    for (const WheelData& wheel : Parts().Wheels) SyncWheelsPose(wheel);
    // An engine that nobody is driving gets the parking brake, so that it does not roll.
    if (PlayerControlsData->CurrentControl() != CurrentControl::Car_Player) OnMovingStop();
}

void FireCarMoveSystem::Move() {
    RefreshCarMotionProperties();
    const Vec2 stick = UserInput->JoystickOffcet();
    const Vec3 offcet(stick.x, 0, stick.y);
    const MoveParams params = CalculateMoveParams(offcet);
    if (!TryBrake(Parts().Wheels, params)) {
        DriveWheels(params);
        if (accelerateMode == AccelerateMode::Velocity_Force) SteerVelocity(params.Throttle);
        LimitTilt();
    }
    // Stands outside the braking branch, so the yaw follows the stick even while the wheels are
    // braked.
    if (steeringGain == SteeringGain::Add_Forced_Rotation) AppendAdditionalSteering(offcet, params);
    AimHose();
    ChangeFlashersEmission();
}

void FireCarMoveSystem::OnMovingStop() {
    const float brakeTorque = RefreshCarMotionProperties().BrakeTorque;
    for (const WheelData& wheel : Parts().Wheels) {
        wheel.PhysicsWheel->BrakeTorque = brakeTorque * parkingBrakeFactor;
    }
}

void FireCarMoveSystem::ActivateExtinguisher() {
    Car().PlayExtinguishers();
}

void FireCarMoveSystem::DeactivateExtinguisher() {
    Car().StopExtinguishers();
}

FireCar& FireCarMoveSystem::Car() const {
    return *PlayerControlsData->FireCarPlayer;
}

CarElements& FireCarMoveSystem::Parts() const {
    return Car().CarElements;
}

const CarMotionProperties& FireCarMoveSystem::RefreshCarMotionProperties() {
    carMotionProperties = &Parts().CarMotionProperties;
    return *carMotionProperties;
}

// The throttle is the stick's deflection and so is never negative. With a MaxSteerAngle of 30,
// full lock comes at 30 * 2.3 = 69 degrees off the heading, and 34.5 degrees give a steer of 0.5.
FireCarMoveSystem::MoveParams FireCarMoveSystem::CalculateMoveParams(Vec3 offcet) const {
    const float angle = SignedAngle(Car().Object().Forward(), offcet, Axis::Up);
    const float fullLock = carMotionProperties->MaxSteerAngle * fullLockSpan;
    return {.Steer = std::clamp(angle / fullLock, -1.0f, 1.0f), .Throttle = glm::length(offcet)};
}

bool FireCarMoveSystem::TryBrake(const std::vector<WheelData>& wheelsData, MoveParams localOffcet) {
    // As the throttle is not negative, this holds only while the first wheel turns backwards: the
    // engine is braked out of a backward roll before it is driven.
    const bool rollsAgainstThrottle = localOffcet.Throttle * wheelsData.at(0).PhysicsWheel->RevolutionsPerMinute() < 0;
    if (std::abs(localOffcet.Throttle) >= idleThrottle && !rollsAgainstThrottle) return false;

    DynamicBody& body = *Parts().PhysicsBody;
    for (const WheelData& wheel : wheelsData) {
        wheel.PhysicsWheel->BrakeTorque = carMotionProperties->BrakeTorque;
        wheel.PhysicsWheel->MotorTorque = 0;
        if (accelerateMode == AccelerateMode::Velocity_Force) {
            body.SetVelocity(Lerp(body.Velocity(), Vec3(0), Time::Step * brakeDrag));
        }
    }
    return true;
}

void FireCarMoveSystem::DriveWheels(MoveParams localOffcet) {
    for (const WheelData& data : Parts().Wheels) {
        Wheel& wheel = *data.PhysicsWheel;
        // Releases what TryBrake or OnMovingStop has set, or the wheels would be driven against
        // their brakes.
        wheel.BrakeTorque = 0;
        // With a speed of 60 at half throttle this is 0.5 * 5 * 60 = 150.
        if (data.isTorque) wheel.MotorTorque = localOffcet.Throttle * torquePerSpeed * speed;
        if (data.isTurning) {
            wheel.SteerAngle = Lerp(wheel.SteerAngle, localOffcet.Steer * carMotionProperties->MaxSteerAngle,
                                    Time::Step * carMotionProperties->WheelSideRotateSpeed);
        }
        SyncWheelsPose(data);
    }
}

void FireCarMoveSystem::SteerVelocity(float throttle) {
    DynamicBody& body = *Parts().PhysicsBody;
    const Vec3 forward = Car().Object().Forward();
    const float rate = Time::Step * carMotionProperties->AccelerationMultiplier;
    // First swings the velocity onto the heading at its present magnitude, which takes out the
    // sideslip, then moves it toward the wanted speed at half that rate. A speed of 60 at full
    // throttle aims for 60 / 12 = 5.
    const Vec3 aligned = Slerp(body.Velocity(), forward * glm::length(body.Velocity()), rate * sideslipRecovery);
    body.SetVelocity(Lerp(aligned, forward * (throttle * speed * VelocityPerSpeed), rate));
}

void FireCarMoveSystem::LimitTilt() {
    // DeltaAngle makes the angle signed before the clamp: 340 becomes -20 and is held at -15,
    // where clamping the raw value would tip the engine to +15.
    const auto limited = [](float angle) { return std::clamp(DeltaAngle(0, angle), -steepestTilt, steepestTilt); };
    SceneObject& car = Car().Object();
    const Vec3 angles = ToEuler(car.Rotation());
    car.SetRotation(FromEuler({limited(angles.x), angles.y, limited(angles.z)}));
}

void FireCarMoveSystem::AppendAdditionalSteering(Vec3 globalOffcet, MoveParams localOffcet) {
    SceneObject& car = Car().Object();
    const bool stickRests = glm::length(globalOffcet) <= idleThrottle;
    lastRotation = stickRests ? car.Rotation() : LookRotation(globalOffcet);
    if (stickRests) return;

    const float rate = speed * turnPerSpeed * carMotionProperties->WheelSideRotateSpeed * forcedTurnGain;
    // The share is of the angle still to go, so the turn eases out. The cap of 0.3 closes a gap of
    // 90 degrees by at most 27 in a step.
    const float share = std::min(std::abs(localOffcet.Throttle) * rate * Time::Step, greatestForcedTurn);
    Vec3 angles = ToEuler(car.Rotation());
    angles.y += DeltaAngle(angles.y, ToEuler(lastRotation).y) * share;
    car.SetRotation(FromEuler(angles));
}

void FireCarMoveSystem::AimHose() {
    const SceneObject& car = Car().Object();
    Quat heading = LookRotation(car.Forward());
    Quat pitch(1, 0, 0, 0);
    if (const auto fire = GetTargetFirePosition(car.Position())) {
        const Vec3 angles = ToEuler(LookRotation(*fire - car.Position()));
        heading = FromEuler({0, angles.y, 0});
        // A fire 20 degrees up reads as 340 and is kept; one 60 degrees up reads as 300 and is
        // held at 310; one 10 degrees below reads as 10 and also ends at 310.
        pitch = FromEuler({std::clamp(angles.x, steepestHosePitch, levelHosePitch), 0, 0});
    }

    const float step = Time::Step * carMotionProperties->HoseRotateSpeed;
    SceneObject& yawJoint = *Parts().FireHose;
    SceneObject& pitchJoint = *Parts().FireHoseVertical;
    yawJoint.SetRotation(RotateTowards(yawJoint.Rotation(), heading, step));
    pitchJoint.SetLocalRotation(RotateTowards(pitchJoint.LocalRotation(), pitch, step));
}

std::optional<Vec3> FireCarMoveSystem::GetTargetFirePosition(Vec3 carPosition) const {
    std::optional<Vec3> nearest;
    float best = farthestFire;
    for (const auto& zone : GameData->ExtinguishingProgress.ActiveFireZones()) {
        for (const auto& source : zone->FireSources) {
            const Vec3 fire = source->Position();
            const float distance = glm::distance(carPosition, fire);
            if (source->FireLuquidated() || distance >= best) continue;
            // The ray is cast only for a fire that would be the new nearest. The best distance is
            // updated after it, so a hidden fire close by does not shut out a visible one farther
            // off.
            if (Physics::CastLine(carPosition, fire + flameHeight, PhysicsLayers::VehicleJetMask)) continue;
            best = distance;
            nearest = fire;
        }
    }
    return nearest;
}

void FireCarMoveSystem::SyncWheelsPose(const WheelData& wheelData) {
    const Pose pose = wheelData.PhysicsWheel->WorldPose();
    wheelData.WheelTransform->SetWorldPose(
        {pose.Position, FromEuler(ToEuler(pose.Rotation) + wheelData.startWheelsRotation)});
}

void FireCarMoveSystem::ChangeFlashersEmission() {
    const CarElements& parts = Parts();
    const double phase = Time::Now() * parts.flashersFrequency * flasherDegreesPerSecond * DegreesToRadians;
    // The absolute value halves the period: a frequency of 1 gives 100 degrees a second and a
    // pulse every 1.8 seconds. At a pulse of 0.25 the other flasher gets 1 - 0.25 + 0.3 = 1.05,
    // held at 1.
    const auto pulse = static_cast<float>(std::abs(std::cos(phase)));
    parts.CarFlashers.at(1).FlashMaterial->Color = Color(pulse);
    parts.CarFlashers.at(0).FlashMaterial->Color = Color(Clamp01(1 - pulse + flasherGlow));
}

}  // namespace Cinder
