#pragma once

#include "Scripts/Systems/Game/Bodies/PlayerMoveSystemBase.h"

namespace Cinder {

class Helicopter;

/// Flies the helicopter: it bobs about its start height, dips its nose as it gathers speed and banks into turns.
class HelicopterMoveSystem final : public PlayerMoveSystemBase {
public:
    /// Its top speed for a point of the speed characteristic, with the stick pushed all the way.
    static constexpr float VelocityPerSpeed = 0.09f;

    void OnInit() override;
    void OnUpdate() override;

    void Move() override;
    void ActivateExtinguisher() override;
    void DeactivateExtinguisher() override;

private:
    Helicopter& Body() const;
    void FollowStick();
    Quat TargetAttitude() const;
    Vec3 TargetVelocity() const;

    // Smoothed: the stick, how far it turns in a step, and how much its deflection grows.
    Vec3 lastGlobalOffcet;
    float lastDeltaYAngle = 0;
    float lastForwardAccelerate = 0;
    float startYPosition = 0;
};

}  // namespace Cinder
