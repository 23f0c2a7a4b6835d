#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Flies its object toward a target on the canvas, pulled harder the nearer it comes, and reports its arrival once.
class TransformKinematicMover final : public Component {
public:
    /// Nothing moves while it is empty.
    Ref<SceneObject> Target;
    Vec3 CurrentVelocity;
    float VelocityLimit = 0;

    /// The pull in each physics step, from afar.
    float VelocityChangeMultiplier = 0;

    Event<TransformKinematicMover&> OnTargetReach;

    void StartMove() { moveStarted = true; }

    /// Drops the target and the listeners; the velocity, its limit and the pull stay.
    void ResetMover();

    void OnCreate() override;

private:
    static constexpr float targetTreshold = 80;
    static constexpr float pullGrowsWithin = 350;

    void OnStep() override;

    bool moveStarted = false;
    bool targetIsReached = false;
};

}  // namespace Cinder
