#pragma once

#include <deque>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/WayPoint.h"

namespace Cinder {

class WayPointComponent;

/// Turns the markers into the road graph when it is created, and then destroys its object's children.
class WayCreator final : public Component {
public:
    std::vector<Ref<WayPointComponent>> wayPointComponents;

    /// In the order of the markers.
    std::deque<WayPoint> WayPoints;

    void OnCreate() override;
};

}  // namespace Cinder
