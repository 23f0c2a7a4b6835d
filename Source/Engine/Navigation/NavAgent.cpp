/*
 * Snaps an agent's destination and warps to the baked surface and reports them to the current
 * Crowd.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Navigation/Internal/Crowd.h"

namespace Cinder {

void NavAgent::SetDestination(Vec3 point) {
    if (!IsEnabled() || !Object().IsActiveInScene()) return;
    const auto nearest = Navigation::Sample(point, Surface::SnapDistance);
    // The exchange stores the new point and yields the old one, so repeating the same order causes
    // no redirect.
    if (nearest && std::exchange(destination, nearest) != nearest) Crowd::Current().Redirect(*this);
}

void NavAgent::Warp(Vec3 point) {
    // With no surface near, the object still goes to the raw point.
    Object().SetPosition(Navigation::Sample(point, Surface::SnapDistance).value_or(point));
    destination.reset();
    Crowd::Current().Reseat(*this);
}

void NavAgent::OnEnable() {
    Object().SmoothBetweenSteps();
    Crowd::Current().Add(*this);
}

void NavAgent::OnDisable() {
    destination.reset();
    Crowd::Current().Remove(*this);
}

}  // namespace Cinder
