#pragma once

#include <array>

#include "Engine/Math/Bounds.h"

namespace Cinder {

/// The volume that a view shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// Never false for a box that is in view; may be true for one just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;  // normals point inward
};

}  // namespace Cinder
