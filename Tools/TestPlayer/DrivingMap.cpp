/*
 * Searches for the cheapest route with Dijkstra's algorithm on a square grid around the world's
 * origin. The cost of a cell comes from sphere casts against the scenery, made when a search first
 * touches the cell and kept for later searches until Forget is called. Narrow cells cost more than
 * roomy ones, so a route takes a detour when squeezing through would be dearer.
 */
#include "TestPlayer/DrivingMap.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "Engine/Physics/Physics.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder {
namespace {

constexpr float cellSize = 0.5f;
constexpr int side = 256;
constexpr float engineHalfWidth = 0.8f;
constexpr float comfortableRoom = 1.4f;
constexpr float tightCost = 3;

/// Not endless, as the engine may begin in such a place.
constexpr float blockedCost = 200;

// For x 3.2 and z -1 the column is 6 + 128 = 134 and the row -2 + 128 = 126, so the cell is 126 *
// 256 + 134 = 32390. Points off the grid fall on its border; the clamp leaves out the outermost
// ring, so every neighbour of the result has a valid index.
int CellAt(Vec3 point) {
    const auto index = [](float value) { return std::clamp(RoundToEven(value / cellSize) + side / 2, 1, side - 2); };
    return index(point.z) * side + index(point.x);
}

Vec3 MiddleOf(int cell) {
    const glm::ivec2 place = glm::ivec2(cell % side, cell / side) - side / 2;
    return Vec3(place.x, 0, place.y) * cellSize;
}

bool HasRoom(Vec3 point, float radius) {
    using namespace PhysicsLayers;
    constexpr float top = 14;
    constexpr float kerbHeight = 0.2f;
    constexpr uint32_t scenery = ~(MaskOf(Traffic) | MaskOf(TrafficObstacle));
    const auto clear = [&](float ballRadius, Vec3 offset) {
        // The ball's underside stops at kerbHeight above the point, so anything lower does not
        // block the way.
        return !Physics::CastSphere(point + offset + Axis::Up * top, ballRadius, -Axis::Up,
                                    top - ballRadius - kerbHeight, scenery);
    };
    // Several small balls, as one large one would pass over the low things near its rim.
    const float ball = radius / 2;
    return clear(ball, {ball, 0, 0}) && clear(ball, {-ball, 0, 0}) && clear(ball, {0, 0, ball}) &&
           clear(ball, {0, 0, -ball}) && clear(radius, {});
}

}  // namespace

std::vector<Vec3> DrivingMap::FindRoute(Vec3 from, const std::function<bool(Vec3)>& isGoal) {
    using Entry = std::pair<float, int>;
    std::vector<float> best(size_t{side} * side, std::numeric_limits<float>::max());
    std::vector<int> cameFrom(best.size(), -1);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(best[CellAt(from)] = 0, CellAt(from));

    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // Skips entries that a cheaper way has overtaken, and cells of the outermost ring, whose
        // neighbours could lie outside the arrays.
        if (cost > best[cell] || CellAt(MiddleOf(cell)) != cell) continue;
        if (CostOf(cell) < blockedCost && isGoal(MiddleOf(cell))) {
            std::vector<Vec3> route;
            for (int at = cell; at >= 0; at = cameFrom[at]) route.push_back(MiddleOf(at));
            std::ranges::reverse(route);
            return route;
        }
        for (const int step : {1, -1, side, -side, side + 1, side - 1, 1 - side, -1 - side}) {
            const int next = cell + step;
            // Entering a tight cell diagonally costs 3 * 0.71, about 2.1, against 0.5 for a
            // straight step into a roomy one.
            const float nextCost = cost + CostOf(next) * glm::distance(MiddleOf(cell), MiddleOf(next));
            if (nextCost >= best[next]) continue;
            cameFrom[next] = cell;
            open.emplace(best[next] = nextCost, next);
        }
    }
    return {};
}

float DrivingMap::CostOf(int cell) {
    // Fills the map with zeros at first use and after Forget; otherwise it changes nothing. Real
    // costs are at least 1, so 0 can mark a cell not yet examined.
    costs.resize(size_t{side} * side);
    if (costs[cell] == 0) {
        const Vec3 point = MiddleOf(cell);
        costs[cell] =
            !HasRoom(point, engineHalfWidth) ? blockedCost : (HasRoom(point, comfortableRoom) ? 1 : tightCost);
    }
    return costs[cell];
}

}  // namespace Cinder
