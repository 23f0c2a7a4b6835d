/*
 * Drives the runner one physics step per Move call: the smoothed stick gives the direction,
 * currentSpeed the pace and TurnRunner the facing. maxSpeed follows the speed characteristic,
 * while speedTween takes currentSpeed down to SprayingSpeed and back up as the jet starts and
 * stops. While extinguishing is in progress, Move also works out the heading to the nearest
 * burning source, which TurnRunner uses once the stick is at rest. The private helpers use
 * runningPlayer as it stands, so their callers refresh it first.
 */
#include "Scripts/Systems/Game/Bodies/RunningPlayerMoveSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/DesignData/AnimatorProperties.h"
#include "Scripts/Extensions/InterpolationExtensions.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {
namespace {

constexpr float stickFollowRate = 8.5f;
constexpr float runningTurnRate = 4;
constexpr float aimingTurnRate = 1.5f;
// Sources at this distance or beyond are never chosen.
constexpr float farthestFire = 10000;

/// The speed at which the run plays at its own rate.
constexpr float animatedSpeed = 3.2f;

constexpr float jointTurnTime = 0.3f;
constexpr float armRaiseTime = 0.35f;

// From this level on the runner carries another extinguisher, which is held differently.
constexpr int heavyGearLevel = 4;
constexpr Vec3 heavyGearUp{41.903f, -209.289f, -54.203f};
constexpr Vec3 heavyGearDown{356.128f, 136.55f, 262.963f};

bool HasHeavyGear() {
    // The limit is inclusive: level 3 still uses the helpers' poses, level 4 the heavy ones.
    return Tornel::Bootstrap::PlayerData->ExtinguishingRunningProperties.ImprovementLevel() >= heavyGearLevel;
}

}  // namespace

Vec3 RunningPlayerMoveSystem::ExtinguisherPutUpRotation() {
    return HasHeavyGear() ? heavyGearUp : HelperExtinguisherPutUpRotation;
}

Vec3 RunningPlayerMoveSystem::ExtinguisherPutDownRotation() {
    return HasHeavyGear() ? heavyGearDown : HelperExtinguisherPutDownRotation;
}

void RunningPlayerMoveSystem::OnInit() {
    Characteristic& speed =
        PlayerData->ExtinguishingRunningProperties.GetCharacteristic(CharacteristicID::Player_Move_Speed);
    speed.OnValueChange.Add(this, &RunningPlayerMoveSystem::OnSpeedChange);
    // A replaced model brings its own animator, which needs the animation speed set again. The
    // characteristic is held by reference, so its value at that moment is used.
    PlayerControlsData->OnPlayerChange.Add(this, [this, &speed] { OnSpeedChange(speed); });
    OnSpeedChange(speed);
}

void RunningPlayerMoveSystem::OnSpeedChange(float speed) {
    const RunningPlayer& runner = RefreshRunningPlayer();
    // Equal speeds mean that no slowdown is in effect, so the runner takes the new speed at once:
    // 5 of 5 becomes 6 of 6. While he sprays, 1.5 of 5 becomes 1.5 of 6, and
    // DeactivateExtinguisher later brings him up to the new top speed.
    if (currentSpeed == maxSpeed) currentSpeed = speed;
    maxSpeed = speed;
    runner.AnimationRig->SetFloat(runner.AnimatorProperties->AnimationSpeedHash(), maxSpeed / animatedSpeed);
}

void RunningPlayerMoveSystem::Move() {
    const RunningPlayer& runner = RefreshRunningPlayer();
    if (GameData->ExtinguishingProgress.ExtinguishingInProgress()) CalculateRotationToFire();
    // Normalizing leaves only the stick's direction: once the smoothing has caught up, a
    // deflection of 0.2 runs as fast as a full one.
    lastOffcet = InterpolationExtensions::LerpByStep(lastOffcet, Normalized(UserInput->JoystickOffcet()),
                                                     Time::Step * stickFollowRate);

    const Vec3 velocity = Vec3(lastOffcet.x, 0, lastOffcet.y) * (currentSpeed * GetBoosterSpeedMultiplier());
    // Gravity is added as a constant rate of fall; no falling speed is carried over between steps.
    runner.WalkController->Move((velocity + Physics::Gravity) * Time::Step);
    TurnRunner();
    // Gravity is left out, so this is the share of the top speed on the ground: 1.5 of 5 gives
    // 0.3. A booster multiplier above 1 can take it past 1. The check avoids dividing by a zero
    // speed.
    runner.AnimationRig->SetFloat(runner.AnimatorProperties->SpeedHash(),
                                  maxSpeed > 0 ? glm::length(velocity) / maxSpeed : 0);
}

void RunningPlayerMoveSystem::OnMovingStop() {
    const RunningPlayer& runner = RefreshRunningPlayer();
    runner.AnimationRig->SetFloat(runner.AnimatorProperties->SpeedHash(), 0);
    // Otherwise he would set off in his old direction when control returns to him.
    lastOffcet = {};
}

void RunningPlayerMoveSystem::ActivateExtinguisher() {
    RefreshRunningPlayer().PlayExtinguishers();
    PoseExtinguisher(ExtinguisherPutUpRotation(), 0, 1);
    // A speed change still running would go on writing currentSpeed against the new one. The new
    // tween starts from the speed reached so far, so there is no jump.
    speedTween.Kill();
    speedTween = Tweens::Value(*this, currentSpeed, SprayingSpeed, SpeedChangeTime,
                               [this](float speed) { currentSpeed = speed; });
}

void RunningPlayerMoveSystem::DeactivateExtinguisher() {
    RefreshRunningPlayer().StopExtinguishers();
    PoseExtinguisher(ExtinguisherPutDownRotation(), 1, 0);
    // Without a target heading, TurnRunner leaves a standing runner as he is.
    rotationToFireSource.reset();

    // The top speed is read anew each time, so that an upgrade bought meanwhile is not lost.
    speedTween.Kill();
    // The tween runs over a share, not a speed, with the starting speed fixed in `from`. From 1.5
    // towards 5, a share of 0.5 gives 3.25; if maxSpeed has risen to 6 by then, it gives 3.75.
    speedTween = Tweens::Value(*this, 0.0f, 1.0f, SpeedChangeTime, [this, from = currentSpeed](float share) {
        currentSpeed = Lerp(from, maxSpeed, share);
    });
}

float RunningPlayerMoveSystem::GetBoosterSpeedMultiplier() const {
    const GameBooster* booster = GameData->GameBoostersData.TryGetAcitveBooster(GameBoosterID::Player_Speed);
    return booster != nullptr ? booster->Multiplier : 1;
}

Vec3 RunningPlayerMoveSystem::GetNearestFireSource(std::span<const Ref<FireZone>> fireZones, Vec3 position) {
    Vec3 nearest = position;
    float best = farthestFire;
    for (const auto& zone : fireZones) {
        for (const auto& source : zone->FireSources) {
            const float distance = glm::distance(position, source->Position());
            // Of two sources equally far away, the one found first is kept.
            if (source->FireLuquidated() || distance >= best) continue;
            best = distance;
            nearest = source->Position();
        }
    }
    return nearest;
}

RunningPlayer& RunningPlayerMoveSystem::RefreshRunningPlayer() {
    runningPlayer = PlayerControlsData->RunningPlayer;
    return *runningPlayer;
}

void RunningPlayerMoveSystem::CalculateRotationToFire() {
    const SceneObject& runner = runningPlayer->Object();
    const Vec3 fire = GetNearestFireSource(GameData->ExtinguishingProgress.ActiveFireZones(), runner.Position());
    const Vec3 direction = Normalized(TransformExtensions::XZ(fire - runner.Position()));
    Vec3 angles = ToEuler(runner.Rotation());
    // With no burning source, GetNearestFireSource returns the runner's own position and the
    // direction is zero, so he keeps his present heading. Only the yaw is replaced; the other two
    // angles stay his own.
    if (direction != Vec3(0)) angles.y = ToEuler(LookRotation(direction)).y;
    rotationToFireSource = FromEuler(angles);
}

void RunningPlayerMoveSystem::TurnRunner() {
    SceneObject& runner = runningPlayer->Object();
    const auto turn = [&](Quat target, float rate) {
        // The share of the turn made in a step grows with maxSpeed, so a faster runner also turns
        // faster. For a step of 0.02 s and a maxSpeed of 5 it is 0.4 when running and 0.15 when
        // aiming.
        runner.SetRotation(Lerp(runner.Rotation(), target, Time::Step * rate * maxSpeed));
    };
    // Running direction comes before the fire. The smoothed stick is tested, so the turn to the
    // fire waits until the run has faded out.
    if (Normalized(lastOffcet) != Vec2(0)) {
        turn(LookRotation({lastOffcet.x, 0, lastOffcet.y}), runningTurnRate);
    } else if (rotationToFireSource) {
        turn(*rotationToFireSource, aimingTurnRate);
    }
}

void RunningPlayerMoveSystem::PoseExtinguisher(Vec3 jointRotation, float fromWeight, float toWeight) {
    RunningPlayer& runner = *runningPlayer;
    // The joint is the parent of the first extinguisher; turning it carries the nozzle along,
    // while the layer weight blends the arm pose in or out.
    SceneObject& joint = *runner.Extinguishers.at(0)->Object().Parent();
    Tweens::RotateLocal(joint, FromEuler(jointRotation), jointTurnTime);
    Tweens::Value(runner, fromWeight, toWeight, armRaiseTime, [&runner](float weight) {
        runner.AnimationRig->SetLayerWeight(runner.AnimatorProperties->UpLayerIndex, weight);
    });
}

}  // namespace Cinder
