#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

#include "Engine/Core/Ref.h"

namespace Cinder {

class ColliderIndex;
class Wheel;

/// Carries a body on its wheels.
class Chassis final : private btVehicleRaycaster {
public:
    Chassis(btRigidBody& body, const std::vector<Wheel*>& bodyWheels, const ColliderIndex& colliders);

    /// Gives the body the impulses of the springs and tyres for one step.
    void Step();

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    void Mount(const Wheel& wheel);
    void ReadBack(Wheel& wheel, const btWheelInfo& info) const;

    const ColliderIndex& ground;
    std::vector<Ref<Wheel>> wheels;
    btRaycastVehicle vehicle;
};

}  // namespace Cinder
