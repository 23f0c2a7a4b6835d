/*
 * Drives the engine through open ground, a street, traps and a cluttered yard, and checks its
 * parking, hose and flashers. The driving tests run once for each of two speeds, which the fixture
 * writes into the save after the common start. Their limits are partly scaled by that speed. The
 * equipment tests use the plain BodiesTest fixture and the speed it starts with. Stick directions
 * come from Heading, so a yaw in degrees can serve for steering and for checking.
 */
#include "Content/Actors/BodiesTest.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Rendering/Material.h"
#include "Scripts/PhysicsLayers.h"

namespace Cinder {
namespace {

// The stick's x and y stand for world x and z: yaw 0 gives (0, 1) and yaw 90 gives (1, 0).
Vec2 Heading(float yaw) {
    const Vec3 direction = AngleAxis(yaw, Axis::Up) * Axis::Forward;
    return {direction.x, direction.z};
}

/// A road 4 wide along z, with kerbs, pavements and a wall 3.5 from its middle on either side.
void AddStreet() {
    // The kerbs and pavements are 0.15 high and fill 2 to 3.5 on either side, so the engine can
    // roll onto them, whereas the walls beyond stop it.
    AddBox({2, 0, -40}, {3.5f, 0.15f, 40});
    AddBox({-3.5f, 0, -40}, {-2, 0.15f, 40});
    AddBox({3.5f, 0, -40}, {4, 3, 40});
    AddBox({-4, 0, -40}, {-3.5f, 3, 40});
}

/// Runs with the speed of a new engine and with that of the best.
class FireEngineTest : public BodiesTest, public testing::WithParamInterface<float> {
protected:
    void Start(const std::function<void()>& compose = [] {}) {
        BodiesTest::Start(compose);
        // Set after the common start, on the save that the running game uses.
        Saved()
            .ExtinguishingCarProperties.GetCharacteristic(CharacteristicID::Car_Move_Speed)
            .SetCurrentValue(GetParam());
    }

    // Goes through DeltaAngle so that headings on either side of 0 compare well: 359 against 1 is
    // 2 degrees, not 358.
    static float DegreesOff(float yaw) { return std::abs(DeltaAngle(ToEuler(Engine().Object().Rotation()).y, yaw)); }
};

INSTANTIATE_TEST_SUITE_P(Speeds, FireEngineTest, testing::Values(45.0f, 70.0f));

TEST_P(FireEngineTest, GoesWhereTheStickPointsAndStopsWhenItIsLetGo) {
    Start();
    TakeEngine({});
    // The order includes sharp changes, such as 45 to 230, which is nearly a full reversal.
    for (const float yaw : {0.0f, 90.0f, 45.0f, 230.0f, 180.0f}) {
        Steer(Heading(yaw), 1.5f);
        EXPECT_LT(DegreesOff(yaw), 6) << yaw;
        const Vec3 velocity = Engine().Velocity();
        // Speed along the stick must reach a tenth of the parameter: 4.5 for 45 and 7 for 70.
        // Sideways sliding does not count.
        EXPECT_GT(glm::dot(Vec2(velocity.x, velocity.z), Heading(yaw)), GetParam() / 10) << yaw;
    }
    const Vec3 released = Engine().Position();
    Steer({}, 1.2f);
    EXPECT_LT(glm::length(Engine().Velocity()), 0.05f);
    // The stopping distance also grows with the speed, up to 1.8 for 45 and 2.8 for 70.
    EXPECT_LT(glm::distance(Engine().Position(), released), GetParam() / 25);
}

TEST_P(FireEngineTest, TurnsRoundAtFullSpeedWithinAStreet) {
    Start(AddStreet);
    TakeEngine({0.5f, 0, -20});
    Steer({0, 1}, 3);
    // Slightly off straight back, so the turn has a definite side; this stick points to a yaw of
    // about 183, the heading checked below.
    Input().SetJoystickOffcet({-0.05f, -1});
    float widest = 0;
    for (int step = 0; step < 120; ++step) {
        RunFrames(1);
        // Measured in each frame, since the widest point comes in the middle of the turn and would
        // be missed at the end. The road ends at 2, so the engine's middle may go 0.6 over the
        // kerb.
        widest = std::max(widest, std::abs(Engine().Position().x));
    }
    EXPECT_LT(widest, 2.6f);
    EXPECT_LT(DegreesOff(183), 8);
    EXPECT_LT(Engine().Velocity().z, -4);
}

TEST_P(FireEngineTest, GetsAwayFromAWallACornerAndADeadEnd) {
    Start([] {
        AddBox({-10, 0, 10}, {10, 3, 11});
        AddBox({10, 0, -10}, {11, 3, 11});
        AddBox({-8.8f, 0, 0}, {-8.5f, 3, 10});
        AddBox({-6.5f, 0, 0}, {-6.2f, 3, 10});  // leaves an alley that is narrower than the engine is long
    });
    const struct {
        Vec3 From;
        float Yaw;
    } traps[] = {{{0, 0, 5}, 0}, {{6, 0, 6}, 45}, {{-7.5f, 0, 5}, 0}};

    // Each trap is first driven into for 3 seconds, so that the engine is truly pressed against
    // it. Then the stick points the opposite way; in the alley, where there is no room to turn,
    // the engine has to come out backwards.
    for (const auto& [from, yaw] : traps) {
        TakeEngine(from, yaw);
        Steer(Heading(yaw), 3);
        const Vec3 stuck = Engine().Position();
        Steer(Heading(yaw + 180), 4);
        EXPECT_GT(glm::distance(Engine().Position(), stuck), 5) << from.x;
        EXPECT_NEAR(Engine().Position().y, 0, 0.1f) << from.x;
    }
}

TEST_P(FireEngineTest, NoDrivingWedgesItOrLiftsItOffTheGround) {
    Start([] {
        for (const float side : {-12.0f, 12.0f}) {
            AddBox({side - 0.1f, 0, -13}, {side + 0.1f, 6, 13});
            AddBox({-13, 0, side - 0.1f}, {13, 6, side + 0.1f});
        }
        RandomStream random(11);
        const Vec3 clutter[] = {{0.2f, 3, 0.2f}, {1.6f, 0.5f, 0.5f}, {4, 0.15f, 3},
                                {3, 0.9f, 0.1f}, {2, 3, 2},          {1, 0.3f, 1}};
        // Six shapes over 36 boxes give six of each, and the fixed seed puts them in the same
        // places on every run.
        for (int i = 0; i < 36; ++i) {
            const Vec3 corner = AngleAxis(random.Float(0, 360), Axis::Up) * Vec3(0, 0, random.Float(5, 12));
            AddBox(corner, corner + clutter[i % 6]).Object().Turn({0, 45.0f * static_cast<float>(random.Int(0, 4)), 0});
        }
    });
    TakeEngine({});

    RandomStream random(2);
    for (int leg = 0; leg < 150; ++leg) {
        Steer(Heading(random.Float(0, 360)), random.Float(0.5f, 4));
        const Vec3 end = Engine().Position();
        // The walls stand at 12, so a greater x or z means that the engine got through one. The
        // height limits catch it sinking into the ground here and climbing the clutter in the next
        // check.
        ASSERT_TRUE(std::abs(end.x) < 12 && std::abs(end.z) < 12 && end.y > -0.3f) << "left the yard, leg " << leg;
        ASSERT_LT(end.y, 0.8f) << leg;

        // A thumb that finds the engine stuck tries one way after another.
        bool free = false;
        for (int attempt = 1; attempt <= 16 && !free; ++attempt) {
            // Steps of 135 degrees from the present heading give 135, 270, 45, 180, 315, 90, 225
            // and 0, so eight tries cover every eighth of a turn and sixteen do it twice.
            // Neighbouring tries differ widely, which helps where a small change would not.
            Input().SetJoystickOffcet(
                Heading(ToEuler(Engine().Object().Rotation()).y + 135.0f * static_cast<float>(attempt)));
            // Measured from the end of the leg, not from the start of the try, so small gains of
            // several tries add up.
            free = RunUntil([&] { return glm::distance(Engine().Position(), end) > 2.5f; }, 2);
        }
        ASSERT_TRUE(free) << "leg " << leg << " at " << end.x << ", " << end.y << ", " << end.z;
    }
}

using EngineEquipmentTest = BodiesTest;

TEST_F(EngineEquipmentTest, StaysWhereItIsParked) {
    Start();
    RunSeconds(60);
    EXPECT_TRUE(IsNear(Engine().Position(), Garage, 0.01f));

    TakeEngine({});
    Steer({0, 1}, 2);
    Controls().ChangeCurrentControl(CurrentControl::Running_Player);
    Steer({}, 1);
    // Recorded a second after he gets out, when the engine has had time to roll to a stop.
    const Vec3 parked = Engine().Position();
    RunSeconds(60);
    EXPECT_TRUE(IsNear(Engine().Position(), parked, 0.01f));
}

TEST_F(EngineEquipmentTest, IsNotPressedIntoTheGroundBySceneryThatAppearsAroundIt) {
    Start();
    TakeEngine({20, 0, 0});
    // The solid box appears around the engine, which stands in its middle. Pushing the two apart
    // must not drive the engine down through the ground.
    AddBox({10, 0, -10}, {30, 4, 10});
    for (int step = 0; step < 120; ++step) {
        RunFrames(1);
        ASSERT_GT(Engine().Position().y, -0.3f);
    }
    Steer({0, 1}, 8);
    // The box ends at z = 10, so passing 12 shows that the engine has driven out of it.
    EXPECT_GT(Engine().Position().z, 12);
    EXPECT_NEAR(Engine().Position().y, 0, 0.05f);
}

TEST_F(EngineEquipmentTest, TheHoseTurnsToTheNearestFireInSightAndPitchesUpFromLevelToFifty) {
    Ref<FireZone> zone;
    Start([&] {
        zone = AddFireZone({}, {{4, 0, 0}, {-3, 0, 0}});
        // The fire at x = -3 is nearer than the one at x = 4, but this box hides it, so the hose
        // must choose the farther one that it can see.
        AddBox({-2, 0, -2}, {-1.8f, 3, 2}, PhysicsLayers::VehicleJetBlocker);
    });
    TakeEngine({});
    Shared().ExtinguishingProgress.AddActiveFireZone(*zone);

    // Pairs the pitch at which the fire is seen with the pitch expected of the hose. Between level
    // and 50 the two agree, and 70 is cut to 50. A fire at level or below it also gives 50, not 0.
    for (const auto& [seen, aimed] :
         {std::pair{10.0f, 10.0f}, {70.0f, 50.0f}, {2.0f, 2.0f}, {0.0f, 50.0f}, {-8.0f, 50.0f}}) {
        // Keeps the fire 4 away while changing its pitch; seen at 70 degrees it stands at about
        // (1.37, 3.76, 0).
        zone->Object().Children()[0]->SetPosition(FromEuler({-seen, 90, 0}) * Axis::Forward * 4.0f);
        RunSeconds(1);
        const Vec3 expected = FromEuler({-aimed, 90, 0}) * Axis::Forward;
        EXPECT_TRUE(IsNear(Engine().CarElements.FireHoseVertical->Forward(), expected, 0.01f)) << seen;
        // Only the hose pitches; this direction turns to the fire but stays level.
        EXPECT_TRUE(IsNear(Engine().ExtinguishingDirection->Forward(), Axis::Right, 0.01f)) << seen;
    }

    Shared().ExtinguishingProgress.RemoveActiveFireZone(*zone);
    RunSeconds(1);
    // Without an active zone the hose has to swing back to straight ahead and level.
    EXPECT_TRUE(IsNear(Engine().CarElements.FireHoseVertical->Forward(), Axis::Forward, 0.01f));
}

TEST_F(EngineEquipmentTest, TheFlashersOfEveryModelTakeTurns) {
    Start();
    TakeEngine({});
    for (int level = 1; level <= Actors::FireEngineLevels; ++level) {
        Controls().ReplacePlayer(CurrentControl::Car_Player, Actors::FireEngine(level));
        // Looks the engine up at every call, so it reads the flashers of the model just put in
        // place. A positive lead means the first flasher is redder, a negative one the second;
        // seeing both within a second each proves the alternation.
        const auto lead = [] {
            const auto& flashers = Engine().CarElements.CarFlashers;
            return flashers[0].FlashMaterial->Color.r - flashers[1].FlashMaterial->Color.r;
        };
        EXPECT_TRUE(RunUntil([&] { return lead() > 0.6f; }, 1));
        EXPECT_TRUE(RunUntil([&] { return lead() < -0.6f; }, 1));
    }
}

}  // namespace
}  // namespace Cinder
