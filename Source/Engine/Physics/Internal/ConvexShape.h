#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <optional>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Solid.h"

namespace Cinder {

/// A solid as Bullet sees it, with the exact tests between two of them. Their hits name no collider.
class ConvexShape {
public:
    /// The shortest way from another shape to this one.
    struct Gap {
        float Width = 0;  ///< Negative where they overlap.
        Vec3 Direction;
    };

    explicit ConvexShape(const Solid& value) { Set(value); }

    const Solid& Geometry() const { return solid; }
    bool HasSizeOf(const Solid& other) const { return solid.Extents == other.Extents && solid.Radius == other.Radius; }

    /// A change of size replaces the Bullet shape.
    void Set(const Solid& value);
    void MoveTo(Vec3 center) { solid.Center = center; }

    btConvexShape& Bullet() const;
    btTransform Placement() const;

    std::optional<Gap> GapFrom(const ConvexShape& other) const;
    bool Overlaps(const ConvexShape& other) const;

    /// Where this shape first touches `other` on its way along the unit vector `direction`.
    std::optional<CastHit> SweepInto(const ConvexShape& other, Vec3 direction, float length) const;

    /// Where a ray from outside, along the unit vector `direction`, meets this shape.
    std::optional<CastHit> MeetRay(Vec3 origin, Vec3 direction, float length) const;

private:
    Solid solid;

    // One of the two. Bullet asks for changeable shapes even where it only reads them.
    mutable std::optional<btBoxShape> box;
    mutable std::optional<btCapsuleShape> capsule;
};

}  // namespace Cinder
