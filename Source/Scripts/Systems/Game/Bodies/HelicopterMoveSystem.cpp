/*
 * Flies the helicopter by smoothing the stick and easing the body's rotation and velocity toward
 * targets drawn from it. Move must call FollowStick first, since TargetAttitude and TargetVelocity
 * read the fields that it updates. While the player controls something else, OnUpdate turns the
 * helicopter slowly on the spot and cancels its velocity.
 */
#include "Scripts/Systems/Game/Bodies/HelicopterMoveSystem.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Physics/DynamicBody.h"
#include "Scripts/Components/Helicopter.h"

namespace Cinder {
namespace {

constexpr float rotorDegreesPerSecond = 1000;
constexpr float idleDegreesPerSecond = 2;

// How fast each smoothed value follows.
constexpr float stickRate = 5;
constexpr float accelerationRate = 0.6f;
constexpr float turnRate = 2;
constexpr float attitudeRate = 3;
constexpr float velocityRate = 2;

constexpr float restingDeflection = 0.05f;

/// A turn of more degrees a step than this takes from the dip of the nose.
constexpr float dampingTurn = 5;
constexpr float deepestDip = 1.0f / 3;
constexpr float dipGain = 300;
constexpr float bankGain = 9;

constexpr float bobHeight = 0.5f;
constexpr float climbRate = 3;

}  // namespace

void HelicopterMoveSystem::OnInit() {
    // The height that the hover bobs around, so the helicopter must already be at its flying
    // height here.
    startYPosition = Body().Position().y;
}

void HelicopterMoveSystem::OnUpdate() {
    const Helicopter& helicopter = Body();
    helicopter.UpPropeller->Turn({0, Time::Delta() * rotorDegreesPerSecond, 0});
    if (PlayerControlsData->CurrentControl() == CurrentControl::Helicopter_Player) return;

    helicopter.Object().Turn({0, Time::Delta() * idleDegreesPerSecond, 0});
    helicopter.PhysicsBody->SetVelocity(Vec3(0));
    helicopter.PhysicsBody->SetAngularVelocity(Vec3(0));
}

void HelicopterMoveSystem::Move() {
    FollowStick();
    SceneObject& object = Body().Object();
    object.SetRotation(Slerp(object.Rotation(), TargetAttitude(), Time::Step * attitudeRate));

    DynamicBody& body = *Body().PhysicsBody;
    body.SetVelocity(Slerp(body.Velocity(), TargetVelocity(), Time::Step * velocityRate));
    body.SetAngularVelocity(Vec3(0));
}

void HelicopterMoveSystem::ActivateExtinguisher() {
    Log::Info("activate");
    Body().PlayExtinguishers();
}

void HelicopterMoveSystem::DeactivateExtinguisher() {
    Log::Info("deactivate");
    Body().StopExtinguishers();
}

Helicopter& HelicopterMoveSystem::Body() const {
    return *PlayerControlsData->HelicopterPlayer;
}

void HelicopterMoveSystem::FollowStick() {
    const Vec2 stick = UserInput->JoystickOffcet();
    const Vec3 offcet = Slerp(lastGlobalOffcet, Vec3(stick.x, 0, stick.y), Time::Step * stickRate);
    // Growth and turn compare the new offset with the last one, so both are taken before
    // lastGlobalOffcet is overwritten.
    const float growth = glm::length(offcet) - glm::length(lastGlobalOffcet);
    const float turn = SignedAngle(Normalized(lastGlobalOffcet), offcet, Axis::Up);

    lastGlobalOffcet = offcet;
    lastDeltaYAngle = Lerp(lastDeltaYAngle, turn, Time::Step * turnRate);
    lastForwardAccelerate = Lerp(lastForwardAccelerate, growth, Time::Step * accelerationRate);
    // A smoothed turn of 10 halves the acceleration, and one of 5 leaves it as it is.
    lastForwardAccelerate /= std::max(lastDeltaYAngle / dampingTurn, 1.0f);
}

Quat HelicopterMoveSystem::TargetAttitude() const {
    const Quat yaw = AngleAxis(ToEuler(Body().Object().Rotation()).y, Axis::Up);
    const float deflection = glm::length(lastGlobalOffcet);
    if (deflection <= restingDeflection) return yaw;

    // The nose dips only while the deflection is growing. At full stick, a lastForwardAccelerate
    // of 1/300 or more gives the whole dip of 1/3, about 18 degrees below level.
    const float dip = deflection * deepestDip * Clamp01(lastForwardAccelerate * dipGain);
    // The bank goes into the up vector: a smoothed turn of 2 leans the helicopter by 2 * 9 = 18
    // degrees.
    const Vec3 up = yaw * AngleAxis(lastDeltaYAngle * bankGain, Axis::Forward) * Axis::Up;
    return LookRotation(Normalized(lastGlobalOffcet) - Axis::Up * dip, up);
}

Vec3 HelicopterMoveSystem::TargetVelocity() const {
    const float speed =
        PlayerData->ExtinguishingHelicopterProperties.GetCharacteristic(CharacteristicID::Helicopter_Move_Speed);
    const float hoverHeight = startYPosition + static_cast<float>(std::cos(Time::Now())) * bobHeight;
    Vec3 velocity = lastGlobalOffcet * (speed * VelocityPerSpeed);
    // Overrides the vertical part with a pull toward the bobbing height: 1 unit too low gives a
    // climb of 3 units a second, which fades as the gap closes.
    velocity.y = (hoverHeight - Body().Position().y) * climbRate;
    return velocity;
}

}  // namespace Cinder
