/*
 * Gathers the colliders near a cast from the index, tests each exactly as a ray or a swept sphere,
 * and keeps the nearest hit.
 */
#include "Engine/Physics/Internal/Casts.h"

#include "Engine/Physics/Internal/ColliderIndex.h"

namespace Cinder {

std::optional<CastHit> NearestHit(const ColliderIndex& colliders, const Cast& cast) {
    if (cast.Direction == Vec3(0) || cast.Length <= 0) return std::nullopt;
    const Vec3 half = cast.Direction * (cast.Length / 2);
    // A cast of length 10 along x with radius 1 gives a box centred 5 ahead, with half sizes 6, 1
    // and 1.
    const Bounds region{cast.Origin + half, glm::abs(half) + cast.Radius};

    std::optional<CastHit> nearest;
    colliders.ForEachIn(region, cast.Mask, [&](const PhysicsProxy& proxy) {
        if (cast.SceneryOnly && (proxy.Role != ColliderRole::Scenery || proxy.Yields)) return;
        // Whatever holds the origin is passed over, so a cast can start inside a collider.
        if (proxy.Shape.Geometry().Contains(cast.Origin)) return;
        const auto hit = cast.Radius > 0 ? ConvexShape({.Center = cast.Origin, .Radius = cast.Radius})
                                               .SweepInto(proxy.Shape, cast.Direction, cast.Length)
                                         : proxy.Shape.MeetRay(cast.Origin, cast.Direction, cast.Length);
        // At equal distance the first one visited stays.
        if (!hit || (nearest && nearest->Distance <= hit->Distance)) return;
        nearest = hit;
        nearest->Collider = &proxy.Owner;
    });
    return nearest;
}

}  // namespace Cinder
