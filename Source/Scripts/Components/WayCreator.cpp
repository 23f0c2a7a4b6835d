/*
 * Builds all the nodes first and links them second, because a marker may name a neighbour that
 * stands later in the list.
 */
#include "Scripts/Components/WayCreator.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/WayPointComponent.h"

namespace Cinder {

void WayCreator::OnCreate() {
    // The markers keep pointers to the nodes, which stay valid because a deque, unlike a vector,
    // does not move its elements when it grows at the end.
    for (const auto& marker : wayPointComponents)
        marker->WayPoint = &WayPoints.emplace_back(WayPoint{marker->Position()});
    for (const auto& marker : wayPointComponents) {
        for (const auto& neighbour : marker->NeighboringWayPointComponents) {
            if (neighbour->WayPoint == nullptr) throw NullReferenceError("A way point's neighbour is not in the graph");
            marker->WayPoint->NeighboringWayPoints.push_back(neighbour->WayPoint);
        }
    }
    for (const auto& child : Object().Children()) child->Destroy();
}

}  // namespace Cinder
