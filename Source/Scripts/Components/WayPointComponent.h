#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/WayPoint.h"

namespace Cinder {

/// Marks a node of the road graph.
class WayPointComponent final : public Component {
public:
    /// The markers that can be driven to from this one.
    std::vector<Ref<WayPointComponent>> NeighboringWayPointComponents;

    /// The node made from it.
    Cinder::WayPoint* WayPoint = nullptr;
};

}  // namespace Cinder
