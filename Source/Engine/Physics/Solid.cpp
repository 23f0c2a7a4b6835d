/*
 * Tests points and lines against a turned box by carrying them into the box's own axes, and gives
 * its bounds in the world.
 */
#include "Engine/Physics/Solid.h"

#include <limits>

namespace Cinder {

bool Solid::IsEmpty() const {
    constexpr float thinnest = 1e-4f;
    // The radius counts as thickness, so a sphere with zero extents is not empty.
    return glm::any(glm::lessThan(Extents + Radius, Vec3(thinnest)));
}

bool Solid::Contains(Vec3 point) const {
    const Vec3 local = glm::conjugate(Rotation) * (point - Center);
    return glm::length(glm::max(glm::abs(local) - Extents, 0.0f)) <= Radius;
}

Bounds Solid::Enclosure() const {
    return {Center, Bounds{Vec3(0), Extents}.Transformed(Center, Rotation, Vec3(1)).Extents + Radius};
}

std::optional<Solid::Crossing> Solid::Cross(Vec3 origin, Vec3 direction) const {
    constexpr float parallel = 1e-7f;
    constexpr float far = std::numeric_limits<float>::max();
    const Quat toLocal = glm::conjugate(Rotation);
    const Vec3 start = toLocal * (origin - Center);
    const Vec3 along = toLocal * direction;

    Crossing crossing{-far, far};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < parallel) {
            // Parallel to these two faces, the line runs between them for its whole length or
            // misses the box.
            if (std::abs(start[axis]) > Extents[axis]) return std::nullopt;
            continue;
        }
        const float side = along[axis] > 0 ? -1.0f : 1.0f;
        const float entry = (side * Extents[axis] - start[axis]) / along[axis];
        crossing.Exit = std::min(crossing.Exit, (-side * Extents[axis] - start[axis]) / along[axis]);
        // The box is entered at the latest entry and left at the earliest exit: from -3 towards +x
        // with a half size of 1, the entry is 2 and the exit 4.
        if (entry <= crossing.Entry) continue;
        crossing.Entry = entry;
        crossing.Normal = Vec3(0);
        crossing.Normal[axis] = side;
    }
    if (crossing.Entry > crossing.Exit) return std::nullopt;
    crossing.Normal = Rotation * crossing.Normal;
    return crossing;
}

}  // namespace Cinder
