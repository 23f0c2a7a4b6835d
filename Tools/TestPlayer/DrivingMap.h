#pragma once

#include <functional>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// Finds ways for the fire engine, on a grid that knows where there is room for it.
class DrivingMap {
public:
    /// The cheapest way to a place with room that `isGoal` accepts; empty when there is none.
    std::vector<Vec3> FindRoute(Vec3 from, const std::function<bool(Vec3)>& isGoal);

    /// For when the city has changed.
    void Forget() { costs.clear(); }

private:
    float CostOf(int cell);

    std::vector<float> costs;  // of driving a cell's length there; 0 until it has been looked at
};

}  // namespace Cinder
