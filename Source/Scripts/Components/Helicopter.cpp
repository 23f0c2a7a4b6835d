/*
 * Reads the helicopter's velocity from its physics body, which must be assigned.
 */
#include "Scripts/Components/Helicopter.h"

#include "Engine/Physics/DynamicBody.h"

namespace Cinder {

Vec3 Helicopter::Velocity() const {
    return PhysicsBody->Velocity();
}

}  // namespace Cinder
