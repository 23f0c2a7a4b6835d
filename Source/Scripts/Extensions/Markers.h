#pragma once

#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

/// The world positions that the children of `parent` mark, in their order. The markers have then done their job, and
/// are destroyed with it. No parent marks none.
inline std::vector<Vec3> TakeMarkedPoints(SceneObject* parent) {
    std::vector<Vec3> points;
    if (parent == nullptr) return points;
    for (const auto& marker : parent->Children()) points.push_back(marker->Position());
    parent->Destroy();
    return points;
}

}  // namespace Cinder
