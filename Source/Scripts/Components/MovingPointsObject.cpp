#include "Scripts/Components/MovingPointsObject.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void MovingPointsObject::OnCreate() {
    for (const auto& marker : movingPointsParent->Children()) points.push_back(marker->Position());
    movingPointsParent->Destroy();
    StartAnimation();
}

void MovingPointsObject::StartAnimation() {
    Sequence round(*this);
    Vec3 from = Position();
    for (const Vec3& to : points) {
        const float duration = glm::distance(from, to) / speed / GetTimeMultiplier();
        round.AppendCall([this, heading = LookRotation(to - from)] { Tweens::Rotate(Object(), heading, turnDuration); })
            .Append(Tweens::Move(Object(), to, duration).With(Ease::Linear));
        from = to;
    }
    round.AppendCall([this] { StartAnimation(); });
}

float MovingPointsObject::GetTimeMultiplier() const {
    return moveSpeedCurve.Evaluate(0);
}

}  // namespace Cinder
