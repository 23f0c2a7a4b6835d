/*
 * Moves an object along straight legs between stored points while easing its rotation toward each
 * goal. OnFrame advances separate leg and turn clocks, BeginLeg sets up the next leg, and after
 * the last point StartAnimation heads for the first again.
 */
#include "Scripts/Components/MovingPointsObject.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Timing/Ease.h"
#include "Engine/Timing/Time.h"

namespace Cinder {

void MovingPointsObject::OnCreate() {
    // World positions are copied here because the markers go with their parent on the next line.
    for (const auto& marker : movingPointsParent->Children()) points.push_back(marker->Position());
    movingPointsParent->Destroy();
    StartAnimation();
}

void MovingPointsObject::StartAnimation() {
    if (points.empty()) return;
    nextPoint = 0;
    BeginLeg(Position());
}

void MovingPointsObject::OnFrame() {
    if (points.empty()) return;
    legTime += Time::Delta();
    turnTime += Time::Delta();
    // A frame may pass several short legs; a loop of points that all coincide is passed at most once a frame.
    for (size_t passed = 0; legTime >= legDuration && passed < points.size(); ++passed) {
        const Vec3 reached = points[nextPoint];
        // Time left over is carried on: a leg of 0.2 seconds reached at 0.25 starts the next one
        // 0.05 seconds in.
        const float overshoot = legTime - legDuration;
        // Must precede BeginLeg, which takes the object's present rotation as the start of the
        // next turn.
        Object().SetRotation(Slerp(turnStart, heading, Eased(Ease::OutQuad, Clamp01(turnTime / turnDuration))));
        if (++nextPoint < points.size()) {
            BeginLeg(reached);
        } else {
            // StartAnimation measures its first leg from the object's position, so that has to be
            // the reached point.
            Object().SetPosition(reached);
            StartAnimation();
        }
        // Set after BeginLeg, which zeroes both clocks.
        legTime = overshoot;
        turnTime = overshoot;
    }
    // A leg of no length counts as finished, which avoids dividing by zero.
    const float share = legDuration > 0 ? Clamp01(legTime / legDuration) : 1;
    Object().SetPosition(Lerp(legStart, points[nextPoint], share));
    Object().SetRotation(Slerp(turnStart, heading, Eased(Ease::OutQuad, Clamp01(turnTime / turnDuration))));
}

void MovingPointsObject::BeginLeg(Vec3 start) {
    const Vec3 goal = points[nextPoint];
    legStart = start;
    // Six units at speed 2 with a multiplier of 1.5 take 2 seconds.
    legDuration = glm::distance(start, goal) / speed / GetTimeMultiplier();
    legTime = 0;
    turnStart = Object().Rotation();
    heading = LookRotation(goal - start);
    turnTime = 0;
}

float MovingPointsObject::GetTimeMultiplier() const {
    return moveSpeedCurve.Evaluate(0);
}

}  // namespace Cinder
