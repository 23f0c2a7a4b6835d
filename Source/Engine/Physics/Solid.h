#pragma once

#include <optional>

#include "Engine/Math/Bounds.h"

namespace Cinder {

/// The space that a collider fills in the world: all points within `Radius` of a turned box. A plain box has no
/// radius, a sphere no extents, and a capsule extends along its y only.
struct Solid {
    Vec3 Center;
    Quat Rotation;
    Vec3 Extents;  ///< Half the size of the box.
    float Radius = 0;

    /// Where a line runs through the box, in lengths of its direction from its origin.
    struct Crossing {
        float Entry = 0;
        float Exit = 0;
        Vec3 Normal;  ///< Of the face that it enters by.
    };

    /// Scaled to nothing along at least one axis.
    bool IsEmpty() const;
    bool Contains(Vec3 point) const;
    Bounds Enclosure() const;

    /// Looks both ways along the line, and leaves the radius out of account.
    std::optional<Crossing> Cross(Vec3 origin, Vec3 direction) const;
};

}  // namespace Cinder
