#pragma once

#include <optional>
#include <span>

#include "Scripts/Systems/Game/Bodies/PlayerMoveSystemBase.h"

namespace Cinder {

class FireZone;
class RunningPlayer;

/// Runs the firefighter where the stick points. Spraying slows him down, raises the nozzle and, while he stands,
/// turns him to the nearest fire.
class RunningPlayerMoveSystem final : public PlayerMoveSystemBase {
public:
    // The poses of the nozzle's joint in Euler degrees. The runner's depend on his equipment's level.
    static constexpr Vec3 HelperExtinguisherPutUpRotation{26.459f, -129.035f, -54.411f};
    static constexpr Vec3 HelperExtinguisherPutDownRotation{-18.17f, -138.263f, -90.81f};
    static Vec3 ExtinguisherPutUpRotation();
    static Vec3 ExtinguisherPutDownRotation();

    /// His top speed while the jet is on, and how long he takes to slow down to it and to speed up again.
    static constexpr float SprayingSpeed = 1.5f;
    static constexpr float SpeedChangeTime = 1;

    void OnInit() override;

    void Move() override;
    void OnMovingStop() override;
    void ActivateExtinguisher() override;
    void DeactivateExtinguisher() override;

    void OnSpeedChange(float speed);
    float GetBoosterSpeedMultiplier() const;

    /// The position of the nearest burning source, or `position` itself when there is none.
    static Vec3 GetNearestFireSource(std::span<const Ref<FireZone>> fireZones, Vec3 position);

private:
    /// The runner's body changes with his upgrades, so each entry takes it anew.
    RunningPlayer& RefreshRunningPlayer();
    void CalculateRotationToFire();
    void TurnRunner();
    void PoseExtinguisher(Vec3 jointRotation, float fromWeight, float toWeight);

    Ref<RunningPlayer> runningPlayer;
    float maxSpeed = 5;
    float currentSpeed = 5;
    Vec2 lastOffcet;  // the smoothed direction of the stick
    std::optional<Quat> rotationToFireSource;
    Tween speedTween;
};

}  // namespace Cinder
