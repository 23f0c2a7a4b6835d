#include "TestPlayer/WalkingRoute.h"

#include <algorithm>
#include <limits>

#include "Engine/Navigation/Navigation.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "TestPlayer/GameView.h"

namespace Cinder {
namespace {

constexpr float cornerClearance = 1.2f;

std::vector<Bounds> LockedPlots() {
    std::vector<Bounds> plots;
    for (const auto& zone : GameView::Zones().UnlockableZones) {
        if (!zone->Unlocked) plots.push_back(zone->Bounds);
    }
    return plots;
}

bool Crosses(const std::vector<Bounds>& plots, Vec3 from, Vec3 to) {
    return std::ranges::any_of(plots, [&](const Bounds& plot) {
        float enter = 0;
        float leave = 1;
        for (const int axis : {0, 2}) {
            const float along = to[axis] == from[axis] ? 1e-6f : to[axis] - from[axis];
            const float first = (plot.Min()[axis] - from[axis]) / along;
            const float second = (plot.Max()[axis] - from[axis]) / along;
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        }
        return enter < leave;
    });
}

/// The first stop on the shortest way that keeps out of the plots.
Vec3 FirstCornerRound(const std::vector<Bounds>& plots, Vec3 from, Vec3 goal) {
    std::vector<Vec3> stops{goal};
    for (const Bounds& plot : plots) {
        for (const Vec3& side : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
            const Vec3 corner = Vec3(plot.Center.x, 0, plot.Center.z) + side * (plot.Extents + cornerClearance);
            if (glm::distance(corner, from) > cornerClearance) stops.push_back(corner);
        }
    }

    constexpr float unreached = std::numeric_limits<float>::max() / 2;
    std::vector<float> toGoal(stops.size(), unreached);
    toGoal[0] = 0;
    const auto via = [&](Vec3 point, size_t stop) { return toGoal[stop] + glm::distance(point, stops[stop]); };
    for (bool improved = true; std::exchange(improved, false);) {
        for (size_t a = 0; a < stops.size(); ++a) {
            for (size_t b = 0; b < stops.size(); ++b) {
                if (via(stops[a], b) >= toGoal[a] || Crosses(plots, stops[a], stops[b])) continue;
                toGoal[a] = via(stops[a], b);
                improved = true;
            }
        }
    }

    size_t best = 0;
    float shortest = unreached;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        if (via(from, stop) >= shortest || Crosses(plots, from, stops[stop])) continue;
        shortest = via(from, stop);
        best = stop;
    }
    return stops[best];
}

}  // namespace

std::vector<Vec3> FindWalkingRoute(Vec3 from, Vec3 goal) {
    const std::vector<Bounds> plots = LockedPlots();
    std::vector<Vec3> route = Navigation::FindPath(from, goal).Corners;
    const auto crosses = [&](Vec3 a, Vec3 b) { return Crosses(plots, a, b); };
    if (std::ranges::adjacent_find(route, crosses) == route.end()) return route;
    return Navigation::FindPath(from, FirstCornerRound(plots, from, goal)).Corners;
}

float LengthOf(const std::vector<Vec3>& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
    return length;
}

}  // namespace Cinder
