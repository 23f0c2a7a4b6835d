/*
 * Covers how control passes between the runner, the engine and the helicopter, and what each
 * handover does to the bodies, the button and the helpers. ControlSwitchTest deals with getting in
 * and out of the engine. HelicopterTest adds the reward system and drives the helicopter through
 * its booster, much as the game does when the reward is active. Many checks depend on what came
 * before them, so the steps within a test cannot be reordered freely.
 */
#include "Content/Actors/BodiesTest.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Systems/Game/Bodies/HelicoperRemoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicopterRewardSystem.h"
#include "Scripts/Systems/Game/Bodies/TransportChangeSystem.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguishingSystem.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class ControlSwitchTest : public BodiesTest {
protected:
    SceneObject& DriveButton() const { return hud.Main->TransportChangeButton->Object(); }

    // The frames in between let the systems notice the new position; read at once, the button
    // would still show the state of the old place.
    bool ButtonShowsAt(Vec3 position) {
        Controls().CurrentPlayer()->SetPosition(position);
        RunFrames(3);
        return DriveButton().IsActive();
    }
};

TEST_F(ControlSwitchTest, TheDriverStepsOutOnTheFirstFreeSideWithHisHelpersAroundHim) {
    Start([] {
        AddBox({-10, 0, 21.5f}, {10, 3, 22});
        // Baked after the wall is added, so that the wall counts as an obstacle.
        Navigation::Bake(TheScene().Root(), {.Area = Bounds{{}, Vec3(30)}});
    });
    const Helper& helper = HireHelper({2, 0, 0});
    // With extinguishing active, the body in use is the one whose extinguisher plays, which lets
    // the test see the handover.
    Shared().ExtinguishingProgress.SetExtinguishingActive(true);

    for (const auto& [parkedAt, angle] : {std::pair{10.0f, 0.0f}, {20.0f, 60.0f}}) {
        TakeEngine({0, 0, parkedAt}, 90);
        RunSeconds(0.5f);
        EXPECT_FALSE(Runner().Object().IsActive() || helper.Object().IsActive());
        EXPECT_TRUE(Engine().Extinguishers[0]->IsPlaying() && !Runner().Extinguishers[0]->IsPlaying());

        Controls().ChangeCurrentControl(Running_Player);
        RunSeconds(0.5f);
        // The exit lies 2.3 from the engine, on its left as it faces along x. Parked at z = 10 he
        // steps out at angle 0, to (0, 0, 12.3). Parked at z = 20 that would be z = 22.3, behind
        // the wall that spans 21.5 to 22, so the angle becomes 60 and the exit about (1.99, 0,
        // 21.15).
        const Vec3 exit = Vec3(0, 0, parkedAt) + AngleAxis(angle, Axis::Up) * Vec3(0, 0, 2.3f);
        EXPECT_TRUE(IsNear(Runner().Position(), exit, 0.03f));
        EXPECT_TRUE(helper.Object().IsActive() && IsNear(helper.Position(), exit, 2.5f));
        EXPECT_TRUE(!Engine().Extinguishers[0]->IsPlaying() && Runner().Extinguishers[0]->IsPlaying());
    }
}

TEST_F(ControlSwitchTest, TheButtonIsOfferedAtTheBoughtEngineAndWhereTheRunnerHasWork) {
    constexpr Vec3 forAll{30, 0, 0};
    constexpr Vec3 forEngine{30, 0, 30};
    constexpr Vec3 street{-30, 0, 0};
    Start([&] {
        AddSystem<TransportChangeSystem>();
        AddFireZone(forAll, {forAll});
        FireZone& zone = AddFireZone(forEngine, {forEngine});
        // Leaves this zone to the engine alone, so the runner has no work there and the button
        // must stay hidden. The other zone keeps the setting for everyone from AddFireZone.
        zone.AllowOtherControls = false;
        zone.TargetPlayerControl = Car_Player;
    });
    const Vec3 besideEngine = Garage + Vec3(2, 0, 0);
    EXPECT_FALSE(ButtonShowsAt(besideEngine)) << "not bought";
    Saved().ExtinguishingCarProperties.BuyTransport();
    EXPECT_FALSE(ButtonShowsAt(street));
    // Building blocks the offer even beside a bought engine, and the check after it shows that the
    // block ends with the building.
    Runner().SetIsBuldingState(true);
    EXPECT_FALSE(ButtonShowsAt(besideEngine));
    Runner().SetIsBuldingState(false);
    ASSERT_TRUE(ButtonShowsAt(besideEngine));
    EXPECT_TRUE(hud.Main->Fade->IsActive());

    Tap(DriveButton());
    ASSERT_EQ(Controls().CurrentControl(), Car_Player);
    EXPECT_EQ(hud.Main->TransportChangeButtonText->Text(), "RUN");
    EXPECT_TRUE(DriveButton().IsActive() && !hud.Main->Fade->IsActive());
    EXPECT_FALSE(ButtonShowsAt(street));
    EXPECT_TRUE(ButtonShowsAt(forAll));
    EXPECT_TRUE(hud.Main->Fade->IsActive()) << "he has never got out yet";
    // The street hid the button before the visit to forAll and shows it after that visit, so the
    // answer depends on the last zone visited as well as on the position. Entering forEngine hides
    // it again.
    EXPECT_TRUE(ButtonShowsAt(street));
    EXPECT_FALSE(ButtonShowsAt(forEngine));
    ASSERT_TRUE(ButtonShowsAt(Garage));

    Tap(DriveButton());
    EXPECT_EQ(Controls().CurrentControl(), Running_Player);
    EXPECT_EQ(hud.Main->TransportChangeButtonText->Text(), "DRIVE");
    // Having got out once, he no longer gets the fade with the button.
    EXPECT_TRUE(DriveButton().IsActive() && !hud.Main->Fade->IsActive());
}

class HelicopterTest : public BodiesTest {
protected:
    void Start(const std::function<void()>& compose = [] {}) {
        BodiesTest::Start([this, compose] {
            auto& effects = AddSystem<ParticleEffectsProduceSystem>().effects;
            // Gives every effect type from 0 up to Zone_Liquidate an entry with the same template,
            // so that a lookup by type finds one. It relies on the values being consecutive; a
            // type placed after Zone_Liquidate would get no entry.
            for (int type = 0; type <= static_cast<int>(EffectType::Zone_Liquidate); ++type) {
                effects.push_back({static_cast<EffectType>(type), {ParticleEffect::TemplateOf("HelicopterImprove")}});
            }
            AddSystem<HelicopterRewardSystem>();
            compose();
        });
    }

    static void TakeOff() {
        Shared().GameBoostersData.ActivateBooster({.GameBoosterID = GameBoosterID::Helicopter_Control});
    }

    static void Land() { Shared().GameBoostersData.DeactivateBooster(GameBoosterID::Helicopter_Control); }
};

// The stick is moved during the flight on purpose: the runner must stand where he was left, as
// only the helicopter may answer to it.
TEST_F(HelicopterTest, HandsControlBackToWhicheverBodyHadIt) {
    Start();
    Steer({1, 0}, 1);
    const Vec3 left = Runner().Position();
    TakeOff();
    Steer({0, 1}, 1);
    EXPECT_EQ(Controls().CurrentControl(), Helicopter_Player);
    Land();
    EXPECT_EQ(Controls().CurrentControl(), Running_Player);
    EXPECT_TRUE(IsNear(Runner().Position(), left, 0.01f));
    EXPECT_FALSE(Aircraft().Object().IsActive());

    TakeEngine({});
    TakeOff();
    // A second activation in the air must not store the helicopter as the body to return to; one
    // landing still has to give back the engine.
    TakeOff();
    EXPECT_TRUE(Aircraft().Object().IsActive());
    Land();
    EXPECT_EQ(Controls().CurrentControl(), Car_Player);
}

TEST_F(HelicopterTest, WaitsTurningAsFastAtAnyFrameRate) {
    Start();
    const auto yaw = [] { return ToEuler(Aircraft().Object().Rotation()).y; };
    for (const float framesPerSecond : {60.0f, 20.0f}) {
        SCOPED_TRACE(framesPerSecond);
        const float before = yaw();
        // Both rates cover the same 3 seconds, as 180 frames at 60 and as 60 frames at 20. A turn
        // of 6 degrees either way means 2 degrees a second, not a fixed step per frame.
        for (int frame = 0; frame < RoundToEven(3 * framesPerSecond); ++frame) application->Step(1 / framesPerSecond);
        EXPECT_NEAR(DeltaAngle(before, yaw()), 6, 0.1f);
    }
}

TEST_F(HelicopterTest, DipsFliesPastAnythingHoversAndStaysOverTheCity) {
    // A wall 20 high stands across the way at x = 65, while the helicopter starts at x = 60 and a
    // height of 5. It must go through, not over.
    Start([] { AddBox({65, 0, -100}, {66, 20, 100}); });
    TakeOff();
    Steer({1, 0}, 0.8f);
    // A forward vector with y below -0.15 means that the nose points down by more than about 8.6
    // degrees.
    EXPECT_LT(Aircraft().Object().Forward().y, -0.15f);
    RunSeconds(2.5f);
    EXPECT_NEAR(Aircraft().Velocity().x, 4.5f, 0.3f);
    RunSeconds(6);
    // At about 4.5 a second, 6 seconds would carry it some 27 further, past the limit, so it must
    // be held at the edge of the city.
    EXPECT_NEAR(Aircraft().Position().x, CityLimits.Max().x, 0.01f);

    Steer({-1, 0}, 4);
    Steer({}, 4);
    const Vec3 hover = Aircraft().Position();
    EXPECT_LT(hover.x, 70);
    RunSeconds(10);
    // It may drift and bob by up to 1.2 around the hover point at height 5, but it has to stay
    // level.
    EXPECT_TRUE(IsNear(Aircraft().Position(), {hover.x, 5, hover.z}, 1.2f));
    EXPECT_TRUE(IsNear(Aircraft().Object().Up(), Axis::Up, 0.01f));
}

TEST_F(HelicopterTest, KeepsItsHeightWhateverTheStickDoes) {
    Start();
    TakeOff();
    RandomStream random(1);
    for (int leg = 0; leg < 400; ++leg) {
        // In every 40 legs the first 20 keep the second axis at 0, which gives long sideways
        // flight; the other 20 mix both axes. The fixed seed repeats the same flight on each run.
        Input().SetJoystickOffcet({random.Int(-1, 2), leg % 40 < 20 ? 0 : random.Int(-1, 2)});
        for (int step = random.Int(10, 180); step > 0; --step) {
            RunFrames(1);
            ASSERT_NEAR(Aircraft().Position().y, 5, 1.6f);
        }
    }
}

TEST_F(HelicopterTest, PutsOutTheFiresUnderItAndAhead) {
    constexpr Vec3 below{60, 0, -60};
    Ref<FireZone> zone;
    Start([&] {
        // The helicopter starts right above the first fire; the others lie 3.5 ahead and 1.5 to
        // the side. The stick is not touched, so all three must be within reach from the hover.
        zone = AddFireZone(below, {below, below + Vec3(0, 0, 3.5f), below + Vec3(1.5f, 0, 0)});
        AddSystem<FireExtinguishingSystem>();
    });
    zone->SetFiresActive(true);
    TakeOff();
    EXPECT_TRUE(RunUntil([&] { return zone->FireLuquidated(); }, 15));
}

TEST_F(HelicopterTest, IsTakenAwayFiveSecondsAfterAnUnlockLeavesItNoWork) {
    // Stands in for the system that would list the unlockable zones, so the list holds just the
    // lot of this test.
    struct ZoneLister : Tornel::GameSystem {
        void OnInit() override { GameData->ExtinguishingProgress.UnlockableZones = {Zone}; }
        Ref<UnlockableZoneComponent> Zone;
    };
    Ref<UnlockableZoneComponent> lot;
    Ref<FireZone> fires;
    Start([&] {
        fires = AddFireZone({30, 0, 0}, {{30, 0, 0}});
        lot = TheScene().Create("Lot").Add<UnlockableZoneComponent>();
        lot->ScalerObject = fires->AttachedGameZoneBounds->Object();
        AddSystem<ZoneLister>().Zone = lot;
        AddSystem<HelicoperRemoveSystem>();
    });
    Shared().ExtinguishingProgress.AddUnlockedFireZone(*fires);
    TakeOff();
    lot->OnZoneUnlock.Raise(*lot);
    RunSeconds(6);
    // The fire zone is still open to every control, so this unlock leaves work; 6 seconds outlast
    // the five after which the helicopter would be taken.
    EXPECT_EQ(Controls().CurrentControl(), Helicopter_Player);

    // From now on the zone no longer takes other controls, so the next unlock leaves the
    // helicopter without work. The checks at 4.9 and 5.1 seconds enclose the five-second delay.
    fires->AllowOtherControls = false;
    lot->OnZoneUnlock.Raise(*lot);
    RunSeconds(4.9f);
    EXPECT_EQ(Controls().CurrentControl(), Helicopter_Player);
    RunSeconds(0.2f);
    EXPECT_EQ(Controls().CurrentControl(), Running_Player);
}

}  // namespace
}  // namespace Cinder
