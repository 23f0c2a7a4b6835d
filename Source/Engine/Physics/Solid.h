#pragma once

#include "Engine/Math/Bounds.h"

namespace Cinder {

/// The space that a collider fills in the world: all points within `Radius` of a turned box. A plain box has no
/// radius, a sphere no extents, and a capsule extends along one axis only.
struct Solid {
    Vec3 Center;
    Quat Rotation;
    Vec3 Extents;  ///< Half the size of the box.
    float Radius = 0;

    /// Scaled to nothing along at least one axis.
    bool IsEmpty() const {
        constexpr float thinnest = 1e-4f;
        return glm::any(glm::lessThan(Extents + Radius, Vec3(thinnest)));
    }

    bool Contains(Vec3 point) const {
        const Vec3 local = glm::conjugate(Rotation) * (point - Center);
        return glm::length(glm::max(glm::abs(local) - Extents, 0.0f)) <= Radius;
    }

    Bounds Enclosure() const {
        return {Center, Bounds{Vec3(0), Extents}.Transformed(Center, Rotation, Vec3(1)).Extents + Radius};
    }
};

}  // namespace Cinder
