/*
 * Drives a walking character over flat ground, walls, stairs, ramps and clutter, and compares
 * where it ends with where its shape allows it to be. Walk is the common path: it turns a wanted
 * velocity into one Move per frame with a constant downward pull added, and returns the final
 * position. Expected places next to walls are the wall's face less the walker's radius of 0.3.
 */
#include "Engine/Physics/CharacterMover.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Physics/Physics.h"
#include "Support/TestScenery.h"

namespace Cinder {
namespace {

class CharacterMoverTest : public SceneTest {
protected:
    void SetUp() override { AddGround(); }

    // Gravity is added as a steady velocity, so falls do not gather speed. The pull also applies
    // while standing, which is what keeps the walker pressed to the ground and grounded.
    Vec3 Walk(Vec3 velocity, float seconds) {
        for (int step = RoundToEven(seconds / Time::Step); step > 0; --step) {
            RunFrames(1);
            mover.Move((velocity + Physics::Gravity) * Time::Step);
        }
        return mover.Position();
    }

    CharacterMover& mover = scene.Create("Walker").Add<CharacterMover>();
};

TEST_F(CharacterMoverTest, FallsLandsWalksAndStandsPerfectlyStill) {
    mover.Object().SetPosition({40, 3, -70});
    Walk({}, 0.1f);
    EXPECT_FALSE(mover.IsGrounded());
    EXPECT_TRUE(IsNear(Walk({3, 0, 0}, 2), {46, 0, -70}, 0.01f));
    EXPECT_TRUE(mover.IsGrounded());
    EXPECT_TRUE(IsNear(mover.Velocity(), {3, 0, 0}, 0.01f));
    const Vec3 rest = Walk({}, 0.1f);
    // Exact equality is meant: a full second of being pressed down must not shift the walker by
    // even a rounding error.
    EXPECT_EQ(Walk({}, 1), rest);
}

TEST_F(CharacterMoverTest, SlidesAlongAWallIntoACornerAndReportsWhatItHits) {
    BoxCollider& wall = AddBox({-20, 0, 1}, {20, 3, 1.1f});
    AddBox({5, 0, -20}, {5.1f, 3, 20});
    std::vector<Collider*> hits;
    mover.OnHit.Add([&](Collider& collider) { hits.push_back(&collider); });

    // The wall stops z at 1 - 0.3 = 0.7, while x goes on at its full 2 * 2 = 4.
    EXPECT_TRUE(IsNear(Walk({2, 0, 2}, 2), {4, 0, 0.7f}, 0.03f));
    ASSERT_FALSE(hits.empty());
    // Each hit must be the wall. The ground is touched all the time as well but is not reported.
    EXPECT_EQ(std::ranges::count(hits, &wall), std::ssize(hits));
    EXPECT_TRUE(IsNear(Walk({20, 0, 20}, 2), {4.7f, 0, 0.7f}, 0.03f));
    // The velocity is the movement achieved, so it is near zero in the corner although 20 is asked
    // for along both axes.
    EXPECT_LT(glm::length(mover.Velocity()), 0.1f);
}

TEST_F(CharacterMoverTest, ClimbsStairsAtAnyPaceAndComesDownAgain) {
    AddStairsToUpperFloor();
    for (const float speed : {1.5f, 3.0f, 9.0f}) {
        // Dividing by the speed makes each pace cover the same 9, so the fastest run differs only
        // in the length of its steps. The way back likewise covers top.z and ends near the start.
        const Vec3 top = Walk({0, 0, speed}, 9 / speed);
        EXPECT_NEAR(top.y, 3, 0.01f) << speed;
        EXPECT_GT(top.z, 8) << speed;
        EXPECT_NEAR(Walk({0, 0, -speed}, top.z / speed).y, 0, 0.01f) << speed;
    }
}

TEST_F(CharacterMoverTest, TakesKerbsAndRampsButNoBenchesOrCliffs) {
    const struct {
        float Height, Slope;
        bool Passes;
    } cases[] = {{0.12f, 0, true}, {0.33f, 0, true}, {0.45f, 0, false}, {0, 40, true}, {0, 65, false}};

    for (const auto& [height, slope, passes] : cases) {
        SceneObject& obstacle = scene.Create("Obstacle", {0, height, 1});
        obstacle.SetRotation(FromEuler({-slope, 0, 0}));
        auto& box = obstacle.Add<BoxCollider>();
        box.Size = {10, 1, 20};
        // The offset puts the top front edge of the box at the object's origin. The object's
        // height is thus the height of the step, and the slope tilts the surface about that edge.
        box.Center = {0, -0.5f, 10};
        mover.Object().SetPosition({});
        const float reached = Walk({0, 0, 3}, 2).z;
        // Unhindered, the walker would get to 6. A blocked one stays near the edge at z = 1.
        EXPECT_TRUE(passes ? reached > 5.5f : reached < 1.2f) << height << ", " << slope << ": " << reached;
        obstacle.Destroy();
    }
}

TEST_F(CharacterMoverTest, PassesThroughWhatYieldsButHearsOfIt) {
    AddBox({-1, 0, 1}, {1, 2, 2}).IsYielding = true;
    int hits = 0;
    mover.OnHit.Add([&] { ++hits; });
    EXPECT_TRUE(IsNear(Walk({0, 0, 3}, 2), {0, 0, 6}, 0.01f));
    EXPECT_GT(hits, 0);
}

TEST_F(CharacterMoverTest, GetsOutOfWhatAppearsAroundItWithoutSinking) {
    AddBox({-0.5f, 0, -5}, {5, 4, 5});
    EXPECT_TRUE(IsNear(Walk({}, 0.5f), {-0.8f, 0, 0}, 0.03f));
    // The second box leaves half a metre free beneath it, so pushing the walker downwards would be
    // a tempting way out. The check on y forbids sinking into the ground.
    AddBox({-20, 0.5f, -20}, {-0.6f, 3, 20}).Center.x = 5;
    EXPECT_GT(Walk({}, 0.5f).y, -0.01f);
}

TEST_F(CharacterMoverTest, NeverEscapesAClutteredYard) {
    for (const float side : {-6.0f, 6.0f}) {
        AddBox({side - 0.05f, 0, -7}, {side + 0.05f, 9, 7});
        AddBox({-7, 0, side - 0.05f}, {7, 9, side + 0.05f});
    }
    // The fixed seed gives the same yard and the same legs on each run, so a failing leg can be
    // repeated.
    RandomStream random(5);
    for (int i = 0; i < 30; ++i) {
        // Boxes are spread on both sides of z = 0, leaving the strip where the walker starts
        // clear.
        const Vec3 corner(random.Float(-6, 5), 0, random.Float(1, 5) * (i % 2 == 0 ? 1 : -1.3f));
        AddBox(corner, corner + Vec3(1, random.Float(0.1f, 1.5f), 0.4f)).Object().Turn({0, random.Float(0, 90), 0});
    }
    for (int leg = 0; leg < 200; ++leg) {
        const Vec3 end = Walk(AngleAxis(random.Float(0, 360), Axis::Up) * Vec3(0, 0, 8), 0.6f);
        // The inner faces are at 5.95, so a walker of radius 0.3 can reach 5.65 at most. The boxes
        // are up to 1.5 high, which keeps the height below 2 even on top of one.
        ASSERT_TRUE(std::abs(end.x) < 5.7f && std::abs(end.z) < 5.7f && end.y > -0.02f && end.y < 2) << leg;
    }
}

}  // namespace
}  // namespace Cinder
