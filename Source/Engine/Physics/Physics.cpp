/*
 * Answers casts from the current scene's collider index, which is brought up to date first; rays
 * and lines end up as spheres of radius 0.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Internal/Casts.h"
#include "Engine/Physics/Internal/PhysicsWorld.h"

namespace Cinder::Physics {

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float length, uint32_t mask) {
    return CastSphere(origin, 0, direction, length, mask);
}

std::optional<CastHit> CastLine(Vec3 from, Vec3 to, uint32_t mask) {
    return CastRay(from, to - from, glm::distance(from, to), mask);
}

std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float length, uint32_t mask) {
    // Unit length makes Length a distance in the world, however long the given direction is.
    return NearestHit(
        PhysicsWorld::Current().Colliders(),
        {.Origin = origin, .Direction = Normalized(direction), .Length = length, .Radius = radius, .Mask = mask});
}

}  // namespace Cinder::Physics
