#pragma once

#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

/// Carries its object round a loop of points for ever, turning it toward each. It moves itself every frame rather than
/// by tweens, so that going round for hours makes no garbage.
class MovingPointsObject : public Component {
public:
    /// Its value at 0 scales the speed.
    Curve moveSpeedCurve{{{0, 1}}};
    float speed = 1;

    /// Its children mark the points; it is removed once they are read.
    Ref<SceneObject> movingPointsParent;

    void OnCreate() override;
    void OnFrame() override;

    /// Sets off round the loop again from where the object stands, toward the first point.
    void StartAnimation();

private:
    static constexpr float turnDuration = 0.5f;

    void BeginLeg(Vec3 start);
    float GetTimeMultiplier() const;

    std::vector<Vec3> points;
    size_t nextPoint = 0;
    Vec3 legStart{0};
    float legDuration = 0;
    float legTime = 0;
    Quat turnStart{1, 0, 0, 0};
    Quat heading{1, 0, 0, 0};
    float turnTime = turnDuration;
};

}  // namespace Cinder
