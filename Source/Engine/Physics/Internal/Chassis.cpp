/*
 * Drives Bullet's raycast vehicle from the Wheel components. The constructor mounts the wheels in
 * order, so that index i means the same wheel here and in Bullet. Step passes in steering, torque
 * and brakes, lets Bullet update the body, which calls back into castRay for the ground, and then
 * writes each wheel's roll and rise back.
 */
#include "Engine/Physics/Internal/Chassis.h"

#include "Engine/Physics/Internal/BulletMath.h"
#include "Engine/Physics/Internal/Casts.h"
#include "Engine/Physics/Wheel.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {
namespace {

/// Slower than this a wheel counts as standing, so that a car that is pressed against a wall does not seem to roll.
constexpr float standingSpeed = 0.25f;

}  // namespace

Chassis::Chassis(btRigidBody& body, const std::vector<Wheel*>& bodyWheels, const ColliderIndex& colliders)
    : ground(colliders), wheels(bodyWheels.begin(), bodyWheels.end()), vehicle({}, &body, this) {
    // Right is x, up is y and forward is z.
    vehicle.setCoordinateSystem(0, 1, 2);
    for (const Wheel* wheel : bodyWheels) Mount(*wheel);
}

// Bullet scales spring force by the body's mass, so the sag depends only on gravity, stiffness and
// the number of wheels: gravity of -10, stiffness 25 and four wheels give 0.1. The spring then
// settles at Travel, which puts the wheel where it was placed. `wheels` must be filled before this
// is called.
void Chassis::Mount(const Wheel& wheel) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = wheel.Stiffness;
    tuning.m_suspensionCompression = tuning.m_suspensionDamping = wheel.Damping;
    tuning.m_frictionSlip = wheel.Grip;
    tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;

    // The spring is longer by as much as the body's weight will press it together.
    const float sag = -Physics::Gravity.y / (wheel.Stiffness * static_cast<float>(wheels.size()));
    const btVector3 hub = vehicle.getChassisWorldTransform().invXform(ToBullet(wheel.Position()));
    vehicle.addWheel(hub + btVector3(0, wheel.Travel, 0), {0, -1, 0}, {-1, 0, 0}, wheel.Travel + sag, wheel.Radius,
                     tuning, false);
}

void Chassis::Step() {
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
        const Wheel& wheel = *wheels[i];
        vehicle.setSteeringValue(wheel.SteerAngle * DegreesToRadians, i);
        // Torque over radius is the force at the tyre. Any braking cuts the engine.
        vehicle.applyEngineForce(wheel.BrakeTorque > 0 ? 0 : wheel.MotorTorque / wheel.Radius, i);
        // Bullet takes the brake as an impulse for the step, unlike the engine's force, hence the
        // step's length.
        vehicle.setBrake(wheel.BrakeTorque / wheel.Radius * Time::Step, i);
    }
    vehicle.updateVehicle(Time::Step);
    for (int i = 0; i < vehicle.getNumWheels(); ++i) ReadBack(*wheels[i], vehicle.getWheelInfo(i));
}

void Chassis::ReadBack(Wheel& wheel, const btWheelInfo& info) const {
    const Vec3 velocity = FromBullet(vehicle.getRigidBody()->getLinearVelocity());
    const float speed = glm::dot(velocity, FromBullet(vehicle.getForwardVector()));
    // A speed of 3 on a radius of 0.5 is 6 radians or about 344 degrees a second, which makes 57
    // turns a minute.
    const float degreesPerSecond = std::abs(speed) < standingSpeed ? 0 : speed / wheel.Radius * RadiansToDegrees;
    wheel.revolutionsPerMinute = degreesPerSecond / 360 * 60;
    wheel.rollAngle = WrapAngle(wheel.rollAngle + degreesPerSecond * Time::Step);
    wheel.rise = wheel.Travel - info.m_raycastInfo.m_suspensionLength;
}

void* Chassis::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const Vec3 line = FromBullet(to - from);
    const float length = glm::length(line);
    const auto hit = NearestHit(
        ground, {.Origin = FromBullet(from), .Direction = Normalized(line), .Length = length, .SceneryOnly = true});
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->Point);
    result.m_hitNormalInWorld = ToBullet(hit->Normal);
    // A ray of no length has found no hit by now, so this never divides by zero.
    result.m_distFraction = hit->Distance / length;
    // Bullet only checks this pointer for null; it never looks inside.
    return hit->Collider;
}

}  // namespace Cinder
