#pragma once

#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Carries its object round a loop of points for ever, turning it toward each.
class MovingPointsObject : public Component {
public:
    /// Its value at 0 scales the speed.
    Curve moveSpeedCurve{{{0, 1}}};
    float speed = 1;

    /// Its children mark the points; it is removed once they are read.
    Ref<SceneObject> movingPointsParent;

    void OnCreate() override;

private:
    static constexpr float turnDuration = 0.5f;

    void StartAnimation();
    float GetTimeMultiplier() const;

    std::vector<Vec3> points;
};

}  // namespace Cinder
