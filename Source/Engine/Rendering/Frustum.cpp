/*
 * Takes six planes from a view-projection matrix and tests boxes against them.
 */
#include "Engine/Rendering/Frustum.h"

#include <algorithm>

namespace Cinder {

Frustum::Frustum(const Mat4& viewProjection) {
    // Clip space keeps -w <= x <= w, so row 3 plus or minus another row gives a plane that is
    // positive inside.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&box](const Vec4& plane) {
        const Vec3 normal(plane);
        // Tests the corner farthest along the normal. Only the sign counts, so the planes need no
        // normalising.
        return glm::dot(normal, box.Center) + glm::dot(glm::abs(normal), box.Extents) + plane.w >= 0;
    });
}

}  // namespace Cinder
