#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Random.h"
#include "TestPlayer/DrivingMap.h"

namespace Cinder {

class Finger;

/// Steers whichever body is under control to a place, and works it loose when it gets caught.
class Pilot {
public:
    Pilot(Finger& steering, uint64_t seed) : finger(steering), random(seed) {}

    /// Call it every frame. The firefighter and the helicopter make for `goal`; the engine, which cannot get
    /// everywhere, for the nearest place that `isNearEnough` accepts.
    void HeadFor(Vec3 goal, const std::function<bool(Vec3)>& isNearEnough);

    /// The same until the body is within `tolerance`; then it stops and this gives true.
    bool GoTo(Vec3 goal, float tolerance);

private:
    void Plan(Vec3 goal, const std::function<bool(Vec3)>& isNearEnough);
    bool IsWorkingLoose();

    Finger& finger;
    RandomStream random;
    DrivingMap drivingMap;
    int zonesWhenMapped = 0;

    std::vector<Vec3> route;
    size_t nextCorner = 0;
    Vec3 plannedGoal;
    double replanTime = 0;
    uint64_t lastSteeredFrame = 0;

    Vec3 anchor;  // where it last was when it made headway
    double anchorTime = 0;
    Vec3 escapeDirection;
    double escapeEnd = 0;
};

}  // namespace Cinder
