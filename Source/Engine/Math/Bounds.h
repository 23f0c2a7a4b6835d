#pragma once

#include "Engine/Math/Math.h"

namespace Cinder {

/// A box whose sides lie along the axes.
struct Bounds {
    Vec3 Center;
    Vec3 Extents;  ///< Half the size.

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 Min() const { return Center - Extents; }
    Vec3 Max() const { return Center + Extents; }

    /// Touching counts as overlapping.
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
    }

    bool Contains(Vec3 point) const { return Overlaps({point, Vec3(0)}); }

    Bounds Including(const Bounds& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The box around this one once it is scaled, turned and moved.
    Bounds Transformed(Vec3 position, Quat rotation, Vec3 scale) const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        const Vec3 half = glm::abs(Extents * scale);
        return {position + rotation * (Center * scale),
                glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z};
    }
};

}  // namespace Cinder
