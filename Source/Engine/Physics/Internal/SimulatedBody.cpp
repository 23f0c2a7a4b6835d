/*
 * Couples a DynamicBody to a Bullet rigid body, whose origin is its centre of mass, while the
 * object's own origin may lie elsewhere; massOffset converts between the two. The constructor
 * reads mass, drag and shape once, so later changes to them take effect only with a new
 * SimulatedBody. BeforeStep copies pose and velocities in and AfterStep copies them out, so the
 * two have to enclose each step of the simulation.
 */
#include "Engine/Physics/Internal/SimulatedBody.h"

#include "Engine/Physics/Internal/BulletMath.h"
#include "Engine/Physics/Internal/Chassis.h"
#include "Engine/Physics/Internal/PhysicsProxy.h"
#include "Engine/Physics/Wheel.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {

SimulatedBody::SimulatedBody(PhysicsProxy& proxy, const ColliderIndex& colliders)
    : owner(proxy.Owner.Object().Get<DynamicBody>()), shape(false), rigidBody(0, nullptr, &proxy.Shape.Bullet()) {
    const SceneObject& object = owner.Object();
    const Solid& solid = proxy.Shape.Geometry();
    const Quat toLocal = glm::conjugate(object.Rotation());
    const Vec3 massCenter = owner.CenterOfMass() ? object.ToWorld(*owner.CenterOfMass()) : solid.Center;
    massOffset = toLocal * (massCenter - object.Position());
    // Bullet takes the compound's origin for the centre of mass, so the solid is placed relative
    // to that.
    shape.addChildShape(ToBullet(Pose{toLocal * (solid.Center - massCenter), toLocal * solid.Rotation}),
                        &proxy.Shape.Bullet());

    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(owner.Mass, inertia);
    rigidBody.setCollisionShape(&shape);
    rigidBody.setMassProps(owner.Mass, inertia);
    if (owner.StaysUpright) rigidBody.setAngularFactor({0, 1, 0});
    rigidBody.setDamping(owner.Drag, owner.AngularDrag);
    rigidBody.setFriction(proxy.Owner.Friction);
    // Without this flag, adding the body to the world would overwrite its own gravity.
    rigidBody.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigidBody.setGravity(ToBullet(owner.HasGravity ? Physics::Gravity : Vec3(0)));
    rigidBody.setUserPointer(&proxy);

    // There are only a handful, and one that slept would have to be woken by every change around it.
    rigidBody.setActivationState(DISABLE_DEACTIVATION);
    TakePose();

    const std::vector<Wheel*> wheels = object.FindAllBelow<Wheel>();
    if (!wheels.empty()) chassis = std::make_unique<Chassis>(rigidBody, wheels, colliders);
}

SimulatedBody::~SimulatedBody() = default;

void SimulatedBody::BeforeStep() {
    rigidBody.setLinearVelocity(ToBullet(owner.Velocity()));
    rigidBody.setAngularVelocity(ToBullet(owner.AngularVelocity()));
    TakePose();
    // Last, so that the wheels work on the state just taken over.
    if (chassis) chassis->Step();
}

void SimulatedBody::AfterStep() {
    const Quat rotation = FromBullet(rigidBody.getOrientation());
    Vec3 position = FromBullet(rigidBody.getCenterOfMassPosition()) - rotation * massOffset;
    // Only the position is held back; the velocity stays as it was.
    if (owner.Confines) position = glm::clamp(position, owner.Confines->Min(), owner.Confines->Max());

    // Rounding alone must not make a body that stands still drift.
    const Vec3 velocity = FromBullet(rigidBody.getLinearVelocity());
    const Vec3 spin = FromBullet(rigidBody.getAngularVelocity());
    const bool stands = velocity == Vec3(0) && spin == Vec3(0);
    if (!stands || glm::distance(position, owner.Position()) > 1e-4f) owner.Object().SetWorldPose({position, rotation});
    owner.SetVelocity(velocity);
    owner.SetAngularVelocity(spin);
}

// With a massOffset of (0, 0.5, 0), an upright object at height 2 gives a body at 2.5; AfterStep
// takes the 0.5 off again.
void SimulatedBody::TakePose() {
    const Pose pose = owner.Object().WorldPose();
    rigidBody.setCenterOfMassTransform(ToBullet(Pose{pose.Position + pose.Rotation * massOffset, pose.Rotation}));
}

}  // namespace Cinder
