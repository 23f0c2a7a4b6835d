#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>

#include "Engine/Physics/DynamicBody.h"

namespace Cinder {

class Chassis;
class ColliderIndex;
class PhysicsProxy;

/// The Bullet body of a DynamicBody. Between steps the object's pose and the component's velocities are the truth;
/// it takes them before each step and gives them back after it.
class SimulatedBody {
public:
    SimulatedBody(PhysicsProxy& proxy, const ColliderIndex& colliders);
    ~SimulatedBody();

    btRigidBody& Bullet() { return rigidBody; }

    void BeforeStep();
    void AfterStep();

private:
    void TakePose();

    DynamicBody& owner;
    Vec3 massOffset;  // from the object's origin to the centre of mass, along the object's axes
    btCompoundShape shape;
    btRigidBody rigidBody;
    std::unique_ptr<Chassis> chassis;
};

}  // namespace Cinder
