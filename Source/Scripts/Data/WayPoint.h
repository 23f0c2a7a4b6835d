#pragma once

#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// A node of the road graph, which its WayCreator owns.
struct WayPoint {
    Vec3 Position;

    /// The nodes that can be driven to from here.
    std::vector<const WayPoint*> NeighboringWayPoints;
};

}  // namespace Cinder
