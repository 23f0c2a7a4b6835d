/*
 * Gives the fire engine its steering rate and its velocity, which comes straight from the physics
 * body. The rate is set once after start-up and again at each change of the remote config.
 */
#include "Scripts/Components/FireCar.h"

#include "Engine/Physics/DynamicBody.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/Data/GameData.h"

namespace Cinder {
namespace {

constexpr float configuredSteeringRate = 12;

}  // namespace

Vec3 FireCar::Velocity() const {
    return CarElements.PhysicsBody->Velocity();
}

void FireCar::OnCreate() {
    Start(FollowRemoteConfig());
}

Routine FireCar::FollowRemoteConfig() {
    // The records do not exist before the first frame.
    co_await NextFrame();
    co_await NextFrame();
    // Applied once by hand, as the subscription below covers only later changes.
    ApplyConfig();
    Tornel::Bootstrap::GameData->RemoteConfigData.OnConfigValuesChange.Add(this, &FireCar::ApplyConfig);
}

void FireCar::ApplyConfig() {
    // Overwrites any rate set in the scene with 12.
    CarElements.CarMotionProperties.WheelSideRotateSpeed = configuredSteeringRate;
}

}  // namespace Cinder
