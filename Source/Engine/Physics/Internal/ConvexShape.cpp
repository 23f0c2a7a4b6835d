/*
 * Wraps a Solid in a Bullet box or capsule and answers questions of distance, overlap and first
 * contact. Set builds the Bullet shape at its own origin, and Placement supplies the pose to each
 * test, so that moving a shape costs no rebuilding. Rays against boxes are worked out by the Solid
 * itself.
 */
#include "Engine/Physics/Internal/ConvexShape.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "Engine/Physics/Internal/BulletMath.h"

namespace Cinder {
namespace {

/// Bullet rounds a box's edges by its margin, which by default is a third of a kerb.
constexpr float boxMargin = 0.005f;

}  // namespace

void ConvexShape::Set(const Solid& value) {
    // The first call always builds, even for a solid whose size equals that of the empty one.
    const bool keepsShape = (box || capsule) && HasSizeOf(value);
    solid = value;
    if (keepsShape) return;

    box.reset();
    capsule.reset();
    // A solid without any size becomes a capsule of zero size, a point, which MeetRay relies on.
    if (solid.Radius > 0 || solid.Extents == Vec3(0)) {
        // Bullet wants the whole shaft without the caps, and Extents.y is half of it.
        capsule.emplace(solid.Radius, 2 * solid.Extents.y);
    } else {
        box.emplace(ToBullet(solid.Extents));
        // Bullet may already have chosen a smaller margin for a tiny box, and that one stays.
        box->setMargin(std::min(box->getMargin(), boxMargin));
    }
}

btConvexShape& ConvexShape::Bullet() const {
    if (box) return *box;
    return *capsule;
}

btTransform ConvexShape::Placement() const {
    return ToBullet(Pose{solid.Center, solid.Rotation});
}

std::optional<ConvexShape::Gap> ConvexShape::GapFrom(const ConvexShape& other) const {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = Placement();
    input.m_transformB = other.Placement();

    btPointCollector closest;
    btGjkPairDetector(&Bullet(), &other.Bullet(), &simplex, &depthSolver).getClosestPoints(input, closest, nullptr);
    if (!closest.m_hasResult) return std::nullopt;
    // Bullet's normal on B points towards A, so it leads from `other` to this shape.
    return Gap{closest.m_distance, FromBullet(closest.m_normalOnBInWorld)};
}

bool ConvexShape::Overlaps(const ConvexShape& other) const {
    // Deep overlaps, the usual kind in a large volume, are the dearest to measure.
    if (solid.Contains(other.solid.Center) || other.solid.Contains(solid.Center)) return true;
    const auto gap = GapFrom(other);
    // Shapes that just touch count as overlapping.
    return gap && gap->Width <= 0;
}

std::optional<CastHit> ConvexShape::SweepInto(const ConvexShape& other, Vec3 direction, float length) const {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btContinuousConvexCollision caster(&Bullet(), &other.Bullet(), &simplex, &depthSolver);

    const btTransform from = Placement();
    // The same basis at both ends: the shape slides without turning, and the obstacle stands
    // still.
    const btTransform to(from.getBasis(), ToBullet(solid.Center + direction * length));
    const btTransform obstacle = other.Placement();
    btConvexCast::CastResult result;
    if (!caster.calcTimeOfImpact(from, to, obstacle, obstacle, result)) return std::nullopt;
    // Bullet reports a fraction of the way: 0.25 of a length of 8 is a distance of 2.
    return CastHit{.Point = FromBullet(result.m_hitPoint),
                   .Normal = Normalized(FromBullet(result.m_normal)),
                   .Distance = result.m_fraction * length};
}

std::optional<CastHit> ConvexShape::MeetRay(Vec3 origin, Vec3 direction, float length) const {
    if (capsule) return ConvexShape({.Center = origin}).SweepInto(*this, direction, length);

    // Bullet's rays only close in on a box, by which a car's springs would never come to rest.
    const auto crossing = solid.Cross(origin, direction);
    // A negative entry lies behind the origin, as when the ray starts inside. Entry serves as a
    // distance because `direction` has unit length.
    if (!crossing || crossing->Entry < 0 || crossing->Entry > length) return std::nullopt;
    return CastHit{
        .Point = origin + direction * crossing->Entry, .Normal = crossing->Normal, .Distance = crossing->Entry};
}

}  // namespace Cinder
