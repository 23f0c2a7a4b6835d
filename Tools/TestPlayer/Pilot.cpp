/*
 * Turns a goal into a push of the finger, frame by frame: it plans a route, follows its corners,
 * and breaks off in a random direction when the body stays put too long. GoTo adds a stopping
 * distance to HeadFor. Plans are renewed on a timer, for a new goal, and after a pause or at an
 * escape.
 */
#include "TestPlayer/Pilot.h"

#include "Engine/Timing/Time.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/GameView.h"
#include "TestPlayer/WalkingRoute.h"

namespace Cinder {
namespace {

using enum CurrentControl;

constexpr double replanInterval = 1.5;
constexpr float walkerLookAhead = 0.3f;
constexpr float driverLookAhead = 1.5f;

/// Vehicles ease off within this distance of the end, so as not to shoot past it.
constexpr float slowingDistance = 4;
constexpr float gentlestPush = 0.35f;

constexpr float headway = 0.5f;
constexpr double patience = 1.6;

}  // namespace

void Pilot::HeadFor(Vec3 goal, const std::function<bool(Vec3)>& isNearEnough) {
    // A gap in the frame numbers means that steering was paused. Time spent standing then must not
    // count as being caught, and the old plan may no longer fit.
    if (std::exchange(lastSteeredFrame, Time::Frame()) + 1 != Time::Frame()) {
        anchorTime = Time::Now();
        replanTime = 0;
    }
    if (IsWorkingLoose()) return finger.Steer(escapeDirection);
    if (Time::Now() >= replanTime || goal != plannedGoal) Plan(goal, isNearEnough);

    const bool onFoot = GameView::Control() == Running_Player;
    const float lookAhead = onFoot ? walkerLookAhead : driverLookAhead;
    while (nextCorner + 1 < route.size() && GameView::DistanceTo(route[nextCorner]) < lookAhead) ++nextCorner;

    const float left = GameView::DistanceTo(route.back());
    if (onFoot && left < lookAhead) replanTime = 0;
    // Two units from the end a vehicle gets a push of 0.5; at one unit, 0.25 is raised to 0.35 so
    // that it keeps moving.
    finger.Steer(route[nextCorner] - GameView::BodyPosition(),
                 onFoot ? 1 : std::clamp(left / slowingDistance, gentlestPush, 1.0f));
}

bool Pilot::GoTo(Vec3 goal, float tolerance) {
    if (GameView::DistanceTo(goal) <= tolerance) {
        finger.Lift();
        return true;
    }
    HeadFor(goal, [=](Vec3 point) { return glm::distance(Vec2(point.x, point.z), Vec2(goal.x, goal.z)) <= tolerance; });
    return false;
}

void Pilot::Plan(Vec3 goal, const std::function<bool(Vec3)>& isNearEnough) {
    const int zones = GameView::Saved().UnlockedZonesData.UnlockedZonesCount();
    if (std::exchange(zonesWhenMapped, zones) != zones) drivingMap.Forget();

    route.clear();
    if (GameView::Control() == Running_Player) route = FindWalkingRoute(GameView::BodyPosition(), goal);
    if (GameView::Control() == Car_Player) route = drivingMap.FindRoute(GameView::BodyPosition(), isNearEnough);
    // Without a usable route, or under any other control, it makes straight for the goal. Two
    // entries keep corner 1 valid.
    if (route.size() < 2) route = {goal, goal};
    nextCorner = 1;
    plannedGoal = goal;
    replanTime = Time::Now() + replanInterval;
}

bool Pilot::IsWorkingLoose() {
    if (GameView::DistanceTo(anchor) > headway) {
        anchor = GameView::BodyPosition();
        anchorTime = Time::Now();
    } else if (Time::Now() > std::max(anchorTime, escapeEnd) + patience) {
        // Patience starts afresh when an escape ends: after one that ends at 20.0, the next begins
        // no sooner than 21.6, which gives the new route a chance.
        escapeDirection = AngleAxis(random.Float(0, 360), Axis::Up) * Axis::Forward;
        escapeEnd = Time::Now() + random.Float(0.5f, 2);
        replanTime = 0;
    }
    return Time::Now() < escapeEnd;
}

}  // namespace Cinder
