/*
 * Runs the runner in a small scene and reads back his velocity, heading, animation and spray under
 * touch, boosters, fires, a swap of his model, a helper and his shop. Input arrives either as a
 * drag over the screen or straight from Steer, which leaves the stick pushed, so later RunSeconds
 * calls keep him moving. The tests share an unboosted speed of 3, against which the scaled speeds
 * are measured.
 */
#include "Content/Actors/BodiesTest.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Systems/Game/Bodies/PlayerShopAlignSystem.h"

namespace Cinder {
namespace {

using RunnerTest = BodiesTest;

TEST_F(RunnerTest, FollowsTheFingerAtFullSpeedAndStopsWhenItLifts) {
    Start();
    const Vec2 touch(540, 600);
    // Dragging far past the ring must clamp the stick to length 1 and keep the knob 130 from the
    // ring's centre.
    Drag(touch, touch + Vec2(0, 900));
    EXPECT_NEAR(glm::length(Input().JoystickOffcet()), 1, 1e-3f);
    EXPECT_TRUE(IsNear(hud.Joystick.Knob->Position() - hud.Joystick.Ring->Position(), {0, 130, 0}, 0.1f));
    Release();
    EXPECT_FALSE(hud.Joystick.Knob->IsActive());

    Drag(touch, touch + Vec2(40, 0));
    RunSeconds(1);
    // A drag of only 40 already gives the full speed of 3, so the length of the drag doesn't scale
    // his pace.
    EXPECT_TRUE(IsNear(Runner().Velocity(), {3, 0, 0}, 0.01f));
    EXPECT_TRUE(IsNear(Runner().Object().Forward(), Axis::Right, 0.01f));
    Release();
    RunSeconds(0.15f);
    EXPECT_EQ(Runner().Velocity(), Vec3(0));

    Input().ChangeInputLock(true);
    Drag(touch, touch + Vec2(100, 0));
    RunSeconds(0.2f);
    EXPECT_EQ(Runner().Velocity(), Vec3(0));
}

TEST_F(RunnerTest, TheSpeedBoosterScalesTheMotionAndTheRun) {
    Start();
    Shared().GameBoostersData.ActivateBooster({.GameBoosterID = GameBoosterID::Player_Speed, .Multiplier = 1.5f});
    Steer({0, 1}, 0.5f);
    // The base speed of 3 times 1.5 is 4.5, while the animator receives the bare multiplier.
    EXPECT_NEAR(Runner().Velocity().z, 4.5f, 0.01f);
    EXPECT_FLOAT_EQ(Runner().AnimationRig->GetFloat(Animator::Hash("Speed")), 1.5f);
}

TEST_F(RunnerTest, SprayingTurnsHimToTheNearestFireAndSlowsHimUntilItEnds) {
    Ref<FireZone> zone;
    // From the origin the fires are 5 and about 2.2 away, so he must turn left to the second. Its
    // height of 1 must not tilt him.
    Start([&] { zone = AddFireZone({}, {{0, 0, 5}, {-2, 1, 0}}); });
    ExtinguishingProgress& progress = Shared().ExtinguishingProgress;
    progress.AddActiveFireZone(*zone);
    progress.SetExtinguishingActive(true);
    RunSeconds(2);
    EXPECT_TRUE(IsNear(Runner().Object().Forward(), -Axis::Right, 0.01f));
    EXPECT_TRUE(Runner().Extinguishers[0]->IsPlaying());
    EXPECT_EQ(Runner().AnimationRig->LayerWeight(1), 1);

    zone->LiquidateForced(false);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(Runner().Object().Forward(), -Axis::Right, 0.01f)) << "with no fire left to face";
    Steer({0, 1}, 0.5f);
    // Half of the full speed of 3: the slowing hangs on extinguishing being active, not on a fire
    // still burning.
    EXPECT_NEAR(Runner().Velocity().z, 1.5f, 0.01f);

    progress.SetExtinguishingActive(false);
    RunSeconds(0.5f);
    // The value changes after he has begun to speed up again, so a target speed remembered from
    // the start of that would end at 3 instead of 4.
    Saved().ExtinguishingRunningProperties.GetCharacteristic(CharacteristicID::Player_Move_Speed).SetCurrentValue(4);
    RunSeconds(1);
    EXPECT_NEAR(Runner().Velocity().z, 4, 0.01f) << "an upgrade bought while he gathers speed";
    EXPECT_FALSE(Runner().Extinguishers[0]->IsPlaying());
}

TEST_F(RunnerTest, CanBeReplacedInTheMiddleOfSpraying) {
    Start();
    for (int level = 2; level <= Actors::FirefighterLevels; ++level) {
        // Even levels switch the spray on and odd ones off, so the swaps catch him by turns 0.1
        // seconds after either change.
        Shared().ExtinguishingProgress.SetExtinguishingActive(level % 2 == 0);
        Steer({0, 1}, 0.1f);
        Controls().ReplacePlayer(CurrentControl::Running_Player, Actors::Firefighter(level));
    }
    RunSeconds(1.5f);
    EXPECT_NEAR(Runner().Velocity().z, 3, 0.01f);
}

TEST_F(RunnerTest, NudgesAHelperAsideWithoutBeingHeldUp) {
    Start([] { Navigation::Bake(TheScene().Root(), {.Area = Bounds{{}, Vec3(10)}}); });
    const Helper& helper = HireHelper({0.2f, 0, 2});
    Steer({0, 1}, 0.2f);
    for (int step = 0; step < 120; ++step) {
        RunFrames(1);
        // Checked at each frame, since a brief hold-up would have vanished from a check at the
        // end.
        ASSERT_TRUE(IsNear(Runner().Velocity(), {0, 0, 3}, 0.01f));
    }
    EXPECT_GT(helper.Position().x, 0.5f);
    EXPECT_NEAR(helper.Position().y, 0, 0.1f);
}

TEST_F(RunnerTest, FacesTheCameraInHisShopUnlessTheStickIsPushed) {
    Start([this] { AddSystem<PlayerShopAlignSystem>(); });
    Shared().GameZonesInfo.CurrentGameZone = GameZoneID::Player_Improvements_Zone;
    RunFrames(1);
    EXPECT_TRUE(IsNear(Runner().Object().Forward(), Normalized(Vec3(1, 0, 1)), 0.01f));
    // The shop's zone is still current, so this shows that the stick wins over the alignment.
    Steer({-1, 0}, 1);
    EXPECT_TRUE(IsNear(Runner().Object().Forward(), -Axis::Right, 0.01f));
}

}  // namespace
}  // namespace Cinder
