#include "TestPlayer/WalkingRoute.h"

#include <algorithm>
#include <limits>

#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "TestPlayer/GameView.h"

namespace Cinder {
namespace {

using enum CurrentControl;

constexpr float streetCornerClearance = 1.2f;

/// The runner's radius and a little room besides, by which he keeps off the parked engine's hull.
constexpr float engineMargin = 0.35f;
constexpr float engineCornerClearance = 0.8f;

/// A turned rectangle on the ground that the walk keeps out of.
struct Keepout {
    Vec3 Center;
    Quat Turn;
    Vec3 Extents;

    /// How far beyond its corners the way round passes.
    float Clearance = 0;
    bool Parked = false;

    Vec3 ToOwn(Vec3 point) const { return glm::inverse(Turn) * (point - Center); }
    bool Contains(Vec3 point) const {
        const Vec3 own = ToOwn(point);
        return std::abs(own.x) < Extents.x && std::abs(own.z) < Extents.z;
    }
};

/// The fences round locked zones, and the fire engine where it stands while the firefighter is on foot: the walkable
/// surface knows nothing of either. One that the walk begins or ends in is left out, as it could not keep out of it.
std::vector<Keepout> KeepoutsBetween(Vec3 from, Vec3 goal) {
    std::vector<Keepout> keepouts;
    for (const auto& zone : GameView::Zones().UnlockableZones) {
        if (zone->Unlocked) continue;
        const Bounds& plot = zone->Bounds;
        keepouts.push_back({.Center = {plot.Center.x, 0, plot.Center.z},
                            .Turn = Quat(1, 0, 0, 0),
                            .Extents = plot.Extents,
                            .Clearance = streetCornerClearance});
    }

    const FireCar* engine = GameView::Controls().FireCarPlayer.Get();
    const BoxCollider* hull = engine != nullptr ? engine->Object().Find<BoxCollider>() : nullptr;
    if (GameView::Control() != Car_Player && hull != nullptr && engine->Object().IsActiveInScene()) {
        const Solid solid = hull->WorldSolid();
        const Vec3 ahead = solid.Rotation * Axis::Forward;
        const Quat turn = AngleAxis(glm::degrees(std::atan2(ahead.x, ahead.z)), Axis::Up);
        keepouts.push_back({.Center = {solid.Center.x, 0, solid.Center.z},
                            .Turn = turn,
                            .Extents = solid.Extents + engineMargin,
                            .Clearance = engineCornerClearance,
                            .Parked = true});
    }

    std::erase_if(keepouts, [&](const Keepout& keepout) { return keepout.Contains(from) || keepout.Contains(goal); });
    return keepouts;
}

bool Crosses(const std::vector<Keepout>& keepouts, Vec3 from, Vec3 to) {
    return std::ranges::any_of(keepouts, [&](const Keepout& keepout) {
        const Vec3 start = keepout.ToOwn(from);
        const Vec3 end = keepout.ToOwn(to);
        float enter = 0;
        float leave = 1;
        for (const int axis : {0, 2}) {
            const float along = end[axis] == start[axis] ? 1e-6f : end[axis] - start[axis];
            const float first = (-keepout.Extents[axis] - start[axis]) / along;
            const float second = (keepout.Extents[axis] - start[axis]) / along;
            enter = std::max(enter, std::min(first, second));
            leave = std::min(leave, std::max(first, second));
        }
        return enter < leave;
    });
}

/// The first stop on the shortest way that keeps out of the keepouts.
Vec3 FirstCornerRound(const std::vector<Keepout>& keepouts, Vec3 from, Vec3 goal) {
    std::vector<Vec3> stops{goal};
    for (const Keepout& keepout : keepouts) {
        for (const Vec3& side : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
            const Vec3 corner = keepout.Center + keepout.Turn * (side * (keepout.Extents + keepout.Clearance));
            if (glm::distance(corner, from) > keepout.Clearance) stops.push_back({corner.x, 0, corner.z});
        }
    }

    constexpr float unreached = std::numeric_limits<float>::max() / 2;
    std::vector<float> toGoal(stops.size(), unreached);
    toGoal[0] = 0;
    const auto via = [&](Vec3 point, size_t stop) { return toGoal[stop] + glm::distance(point, stops[stop]); };
    for (bool improved = true; std::exchange(improved, false);) {
        for (size_t a = 0; a < stops.size(); ++a) {
            for (size_t b = 0; b < stops.size(); ++b) {
                if (via(stops[a], b) >= toGoal[a] || Crosses(keepouts, stops[a], stops[b])) continue;
                toGoal[a] = via(stops[a], b);
                improved = true;
            }
        }
    }

    size_t best = 0;
    float shortest = unreached;
    for (size_t stop = 0; stop < stops.size(); ++stop) {
        if (via(from, stop) >= shortest || Crosses(keepouts, from, stops[stop])) continue;
        shortest = via(from, stop);
        best = stop;
    }
    return stops[best];
}

}  // namespace

std::vector<Vec3> FindWalkingRoute(Vec3 from, Vec3 goal) {
    const std::vector<Keepout> keepouts = KeepoutsBetween(from, goal);
    const auto meets = [&](const std::vector<Vec3>& route, bool onlyParked) {
        return std::ranges::adjacent_find(route, [&](Vec3 a, Vec3 b) {
                   return std::ranges::any_of(keepouts, [&](const Keepout& keepout) {
                       return (keepout.Parked || !onlyParked) && Crosses({keepout}, a, b);
                   });
               }) != route.end();
    };
    std::vector<Vec3> route = Navigation::FindPath(from, goal).Corners;
    if (!meets(route, false)) return route;
    std::vector<Vec3> detour = Navigation::FindPath(from, FirstCornerRound(keepouts, from, goal)).Corners;

    // Where scenery leaves no way round the engine, the way past it is the one to try.
    if (meets(detour, true)) return route;
    return detour;
}

float LengthOf(const std::vector<Vec3>& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
    return length;
}

}  // namespace Cinder
