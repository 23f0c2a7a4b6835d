#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Math/Bounds.h"

namespace Cinder {

class SceneObject;

/// The surface on which people can walk.
namespace Navigation {

/// The area mask of all that is baked.
inline constexpr uint32_t WalkableArea = 1;

struct BakeSettings {
    /// Objects that are left out, with all that is below them.
    std::vector<const SceneObject*> Excluded;

    /// Keeps the surface above and below this box, where the ground reaches further than anyone walks.
    std::optional<Bounds> Area;

    float WalkerRadius = 0.35f;
    float StepHeight = 0.35f;
};

/// Replaces the surface by that of the scenery colliders of `root` and the active objects below it, as they stand now;
/// what becomes of them later changes nothing. May be called while the scene is being built. It is quick: the surface
/// is worked out piece by piece over the next steps, or sooner where it is asked for.
void Bake(const SceneObject& root, const BakeSettings& settings = {});

/// The nearest point of the surface within `maxDistance`.
std::optional<Vec3> Sample(Vec3 point, float maxDistance, uint32_t areaMask = WalkableArea);

struct Path {
    /// From the start to the end; empty when either is far from the surface.
    std::vector<Vec3> Corners;

    /// If not, the corners lead as near to the goal as one can get.
    bool ReachesGoal = false;
};

/// The shortest walk between the points of the surface nearest to `from` and `to`.
Path FindPath(Vec3 from, Vec3 to);

}  // namespace Navigation
}  // namespace Cinder
