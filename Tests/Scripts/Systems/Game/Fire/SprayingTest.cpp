/*
 * Plays the spraying rules in the small town: when a jet starts and stops, what blocks it, what it
 * uses up and what a dead fire pays. Most tests place the player's body or the first yard fire,
 * run frames and ask the shared registry whether spraying is in progress. The last test counts
 * heap allocations while play is in a steady state.
 */
#include <cmath>

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/PhysicsLayers.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class SprayingTest : public TinyTownTest {
protected:
    static bool Spraying() { return Registry().ExtinguishingInProgress(); }
    FireSourceComponent& Fire() const { return *yard->FireSources[0]; }
};

TEST_F(SprayingTest, TheFirefighterPutsOutTheFireAheadAndIsPaid) {
    StartTown();
    const int money = Saved().Wallet.Money();
    FaceFirstFire(*yard);
    // Waits until the fire has begun to shrink, so the time the jet needs to start stays out of
    // the measurement below.
    ASSERT_TRUE(RunUntil([&] { return Fire().Intensity < SourceIntensity; }, 2));

    // Strength 7 against difficulty 0.5: exponential down to 1, then linear.
    const float expected = (std::log(SourceIntensity) + 0.95f) / 1.4f;
    const double start = Time::Now();
    const float water = Tank().Stock();
    ASSERT_TRUE(RunUntil([&] { return Fire().FireLuquidated(); }));
    EXPECT_NEAR(Time::Now() - start, expected, 0.05f);
    // Water drains at 12.5 a second for as long as the jet works.
    EXPECT_NEAR(water - Tank().Stock(), 12.5f * expected, 0.7f);
    EXPECT_EQ(Saved().Wallet.Money(), money + FireReward);
    EXPECT_EQ(Saved().StatisticsInfo.ExtinguishedFireSourcesCount(), 1);
    EXPECT_EQ(Burning(*yard), 3) << "the next fire is out of reach";
    // The jet is checked one frame after the fire dies, which gives the game an update to stop it.
    RunFrames(1);
    EXPECT_FALSE(Spraying());
}

// The pairs sit close to each limit: 2.5 for the reach and 1.5 for the height. The fire behind is
// 2.3 away, within reach, so only its direction can rule it out.
TEST_F(SprayingTest, TheJetStartsOnlyForAFireInReachAndAhead) {
    StartTown();
    const struct {
        const char* What;
        Vec3 FireFromBody;
        bool Moving;
        bool Sprays;
    } cases[] = {
        {"at the end of the reach", {0, 0, 2.5f}, false, true},
        {"beyond it", {0, 0, 2.55f}, false, false},
        {"beside a standing body", {1, 0, 0}, false, true},
        {"beside a running one", {1, 0, 0}, true, false},
        {"behind", {0, 0, -2.3f}, false, false},
        {"as high as he reaches", {0, 1.49f, 1}, false, true},
        {"higher", {0, 1.51f, 1}, false, false},
    };
    GoTo({20, 0, -4});
    for (const auto& [what, fireFromBody, moving, sprays] : cases) {
        // The fire is moved round the body, not the body round the fire. The position is read
        // again for each case, because the running case shifts the body.
        Fire().Object().SetPosition(Controls().CurrentPlayer()->Position() + fireFromBody);
        Input().SetJoystickOffcet({0, moving ? 1 : 0});
        RunFrames(1);
        EXPECT_EQ(Spraying(), sprays) << what;
    }
}

// The last case puts a wall on layer 0 before the engine, which shows that the layer stops the jet
// and not the box itself.
TEST_F(SprayingTest, WallsStopEveryJetAndLowBarriersOnlyTheEngines) {
    StartTown();
    const struct {
        CurrentControl Control;
        int Layer;
        bool Sprays;
    } cases[] = {{Running_Player, PhysicsLayers::Wall, false},
                 {Running_Player, PhysicsLayers::VehicleJetBlocker, true},
                 {Car_Player, PhysicsLayers::VehicleJetBlocker, false},
                 {Car_Player, 0, true}};
    for (const auto& [control, layer, sprays] : cases) {
        SceneObject& wall = TheScene().Create("Wall", {20, 1, -0.5f});
        wall.Layer = layer;
        // Spans x from 18 to 22 and y from -1 to 3, and is 0.2 thick, just in front of the fire.
        wall.Add<BoxCollider>().Size = {4, 4, 0.2f};
        Take(control);
        FaceFirstFire(*yard);
        EXPECT_EQ(Spraying(), sprays) << NameOf(control) << " and layer " << layer;
        // Removed before the next case, or the walls would pile up and block later jets.
        wall.Destroy();
    }
}

TEST_F(SprayingTest, AZoneIsWorkedOnlyWhenOpenAndByTheBodiesItAccepts) {
    // Leaves the engine as the one body that the yard accepts.
    StartTown([this] {
        yard->TargetPlayerControl = Car_Player;
        yard->AdditionalControls.clear();
    });
    // On foot the yard is refused for the body and the market for being closed, so neither may
    // become active.
    for (const auto& zone : {yard, market->AttachedFireZones[0]}) {
        FaceFirstFire(*zone);
        EXPECT_TRUE(Registry().ActiveFireZones().empty());
    }
    Take(Car_Player);
    FaceFirstFire(*yard);
    EXPECT_TRUE(Spraying());
}

TEST_F(SprayingTest, AnEmptyTankStopsTheJetUnlessWaterIsEndless) {
    StartTown();
    // A fire at full intensity outlasts the test, so a stopped jet can't be due to a dead fire.
    Fire().SetIntensity(FireSourceComponent::MaxIntensity, {}, true);
    // At 12.5 a second, 2 units last 0.16 seconds, well inside the 0.3 that follow.
    Tank().SetStock(2);
    FaceFirstFire(*yard);
    RunSeconds(0.3f);
    EXPECT_FALSE(Spraying());

    Shared().GameBoostersData.ActivateBooster({GameBoosterID::Endless_Stock, 10, 0, ""});
    RunSeconds(0.3f);
    EXPECT_TRUE(Spraying());
    // The booster holds the tank at its capacity while the jet runs. Once it is off, the level
    // falls again.
    EXPECT_EQ(Tank().Stock(), Tank().Capacity());
    Shared().GameBoostersData.DeactivateBooster(GameBoosterID::Endless_Stock);
    RunSeconds(0.3f);
    EXPECT_LT(Tank().Stock(), Tank().Capacity());
}

TEST_F(SprayingTest, TheHelicopterSpraysAllTheWayAndDownward) {
    StartTown();
    Take(Helicopter_Player);
    // The helicopter sprays as soon as it is taken, with no fire placed before it.
    EXPECT_TRUE(Spraying());
    // The direction (0, -5, 2) is the reverse of the offset (0, 5, -2) at which the helicopter
    // hovers, so the jet's line meets the fire.
    Controls().CurrentPlayer()->ExtinguishingDirection->SetRotation(LookRotation({0, -5, 2}));
    GoTo(Fire().Position() + Vec3(0, 5, -2));
    EXPECT_TRUE(RunUntil([&] { return Fire().FireLuquidated(); }, 3));
    GoTo({0, 5, 0});
    EXPECT_TRUE(Spraying());
    Take(Running_Player);
    EXPECT_FALSE(Spraying());
}

TEST_F(SprayingTest, TheRewardDependsOnWhoPutTheFireOut) {
    StartTown();
    for (const auto& [by, reward] : {std::pair{ExtinguishingType::Helper, 15},
                                     {ExtinguishingType::Car, 23},
                                     {ExtinguishingType::Helicopter, 20}}) {
        const int money = Saved().Wallet.Money();
        // Relights the one fire for each round, so that the money differs only by who put it out.
        Fire().ResetFire();
        PutOut(Fire(), by);
        EXPECT_EQ(Saved().Wallet.Money() - money, reward);
    }
}

TEST_F(SprayingTest, ABodyReplacedInMidSprayCarriesOnWithATunedJet) {
    StartTown();
    FaceFirstFire(*yard);
    RunSeconds(0.8f);
    // The speed is read after 0.8 seconds of spraying, and the new body's jet must end up with the
    // same one.
    const float jetSpeed = Controls().CurrentPlayer()->Extinguishers[0]->StartSpeed;
    Controls().ReplacePlayer(Running_Player, Body(Running_Player));
    EXPECT_TRUE(RunUntil([&] { return Fire().FireLuquidated(); }, 2));
    EXPECT_EQ(Controls().CurrentPlayer()->Extinguishers[0]->StartSpeed, jetSpeed);
}

TEST_F(SprayingTest, NeitherSprayingNorStandingAtAHydrantAllocates) {
    const auto allocationsAfter = [this](float seconds) {
        // Lets start-up work and first-time growth of buffers pass before counting begins.
        RunSeconds(seconds);
        const AllocationCounter allocations;
        RunFrames(10);
        return allocations.Count();
    };
    StartTown();
    Fire().SetIntensity(FireSourceComponent::MaxIntensity, {}, true);
    FaceFirstFire(*yard);
    EXPECT_EQ(allocationsAfter(1.2f), 0);
    // Guards the zero above, which would mean little if the jet had not been running.
    EXPECT_TRUE(Spraying());

    Saved().HelpersData.BuyHelper();
    GoTo(hydrant->Position());
    EXPECT_EQ(allocationsAfter(10), 0);
}

}  // namespace
}  // namespace Cinder
