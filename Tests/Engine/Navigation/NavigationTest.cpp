/*
 * Bakes a walkable surface from simple boxes and then checks point sampling, path finding and the
 * agents that walk on it. Each test places its scenery first and calls Bake afterwards, since the
 * surface is a snapshot that later changes to the scene leave alone. Agents are then given
 * destinations and the scene is run frame by frame, with positions compared against distances
 * worked out from the box edges.
 */
#include "Engine/Navigation/Navigation.h"

#include <algorithm>

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Support/TestScenery.h"

namespace Cinder {
namespace {

class NavigationTest : public SceneTest {
protected:
    void SetUp() override { AddGround(20); }
    void Bake(const Navigation::BakeSettings& settings = {}) { Navigation::Bake(scene.Root(), settings); }
    NavAgent& AddAgent(Vec3 position) { return scene.Create("Agent", position).Add<NavAgent>(); }

    // The small radius makes this a test of the point itself: a surface that begins farther than
    // 0.15 away does not count.
    static bool IsWalkable(Vec3 point) { return Navigation::Sample(point, 0.15f).has_value(); }
};

TEST_F(NavigationTest, IsBakedFromTheSceneryAloneBeforeAnyCallback) {
    EXPECT_FALSE(IsWalkable({}));
    SceneObject& house = AddBox({-15, 0, -15}, {-5, 4, -5}).Object();
    const SceneObject& lockFence = AddBox({4, 0, -1}, {6, 1, 1}).Object();
    AddBox({9, 0, -1}, {11, 1, 1}).Object().SetActive(false);
    AddBox({-1, 0, 4}, {1, 1, 6}).Object().Add<DynamicBody>();
    AddTrigger({-1, 0, 9}, {1, 1, 11});
    scene.Create("Runner").Add<CharacterMover>();
    Bake({.Excluded = {&lockFence}, .Area = Bounds{{}, {17, 0, 17}}});
    // Shrinking the house after the bake must not open the ground under it; the samples inside it
    // below still find nothing.
    house.SetLocalScale(Vec3(0));
    RunFrames(1);

    // Apart from the bare origin, the points lie under the excluded fence, the inactive box, the
    // dynamic body and the trigger, in that order. None of these may cut a hole in the surface.
    for (const Vec3& point : {Vec3(0), Vec3(5, 0, 0), Vec3(10, 0, 0), Vec3(0, 0, 5), Vec3(0, 0, 10)}) {
        EXPECT_TRUE(IsWalkable(point)) << point.x << ", " << point.z;
    }
    EXPECT_FALSE(IsWalkable({18.5f, 0, 0})) << "beyond the area";
    EXPECT_FALSE(Navigation::Sample({-10, 0, -10}, 3)) << "inside the house";
    // The house wall stands at x = -5, and the nearest walkable point is about 0.4 outside it, the
    // clearance kept for an agent's width.
    EXPECT_TRUE(IsNear(Navigation::Sample({-5.2f, 0, -10}, 1).value(), {-4.6f, 0, -10}, 0.2f));
    EXPECT_FALSE(Navigation::Sample({}, 1, 2)) << "another area";
}

TEST_F(NavigationTest, FindsTheWayFarRoundAThinFenceAndThroughADoor) {
    AddBox({-20, 0, 0}, {15, 1, 0.04f});
    // Together with the fence before it this leaves a door from x = 15 to 16.3, at the far end
    // from both path points. A correct path therefore has a corner beyond 15.2, although start and
    // goal are only 4 apart.
    AddBox({16.3f, 0, 0}, {20, 1, 0.04f});
    AddBox({-20, 0, 15}, {20, 1, 15.1f});
    Bake();

    const Navigation::Path path = Navigation::FindPath({-15, 0, -2}, {-15, 0, 2});
    EXPECT_TRUE(path.ReachesGoal);
    ASSERT_GE(path.Corners.size(), 3U);
    EXPECT_TRUE(IsNear(path.Corners.back(), {-15, 0, 2}, 0.1f));
    EXPECT_GT(std::ranges::max(path.Corners, {}, [](Vec3 corner) { return corner.x; }).x, 15.2f);

    const Navigation::Path barred = Navigation::FindPath({0, 0, 5}, {0, 0, 18});
    EXPECT_FALSE(barred.ReachesGoal);
    // The closed wall at z = 15 bars the way, so the path leads to the nearest reachable place,
    // about 0.4 short of it. A goal off the surface altogether gives no corners.
    EXPECT_NEAR(barred.Corners.back().z, 14.6f, 0.3f);
    EXPECT_TRUE(Navigation::FindPath({}, {50, 0, 0}).Corners.empty());
}

TEST_F(NavigationTest, AnAgentClimbsStairsToTheFloorAboveIt) {
    AddStairsToUpperFloor();
    Bake();
    NavAgent& agent = AddAgent({2, 0, 9});
    agent.SetDestination({2, 3, 9});
    RunSeconds(9);
    EXPECT_TRUE(IsNear(agent.Position(), {2, 3, 9}, 0.15f));
    EXPECT_TRUE(IsNear(agent.Velocity(), {}));
}

TEST_F(NavigationTest, AnAgentKeepsItsSpeedFacesItsWayAndStopsShortButNotBehindAWall) {
    AddBox({-3, 0, 5}, {3, 2, 5.2f});
    Bake();
    NavAgent& agent = AddAgent({});
    agent.Speed = 2;
    agent.StoppingDistance = 2;
    agent.SetDestination({10, 0, 0});
    RunSeconds(2);
    EXPECT_TRUE(IsNear(agent.Velocity(), {2, 0, 0}, 0.15f));
    EXPECT_TRUE(IsNear(agent.Object().Forward(), Axis::Right, 0.1f));
    RunSeconds(4);
    // Six seconds at speed 2 would cover 12, but the agent halts 2 short of its goal at x = 10.
    EXPECT_TRUE(IsNear(agent.Position(), {8, 0, 0}, 0.2f));

    agent.Warp({0, 1, 4.4f});
    EXPECT_TRUE(IsNear(agent.Destination(), {0, 0, 4.4f}, 0.1f));
    // The goal is only 1.4 away in a straight line, within the stopping distance of 2, but the
    // wall lies between. The agent has to walk round before it may stop.
    agent.SetDestination({0, 0, 5.8f});
    RunSeconds(6);
    EXPECT_GT(agent.Position().z, 5.2f);
}

TEST_F(NavigationTest, AgentsPassEachOtherAndAllocateNothing) {
    Bake();
    NavAgent& first = AddAgent({-5, 0, 0});
    NavAgent& second = AddAgent({5, 0, 0});
    // Lets the agents settle on the surface before counting, so that work done once at the start
    // is not charged to the steps.
    RunSeconds(1);

    const AllocationCounter allocations;
    first.SetDestination({5, 0, 0});
    second.SetDestination({-5, 0, 0});
    float nearest = 10;
    for (int step = 0; step < 360; ++step) {
        RunFrames(1);
        nearest = std::min(nearest, glm::distance(first.Position(), second.Position()));
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(nearest, 0.5f);
    EXPECT_TRUE(IsNear(first.Position(), {5, 0, 0}, 0.15f));
}

TEST_F(NavigationTest, AnAgentIsPushedOnlyAsFarAsTheSurfaceGoesAndWalksOnFromWhereItIsPut) {
    AddBox({2, 0, -5}, {3, 2, 5});
    Bake();
    NavAgent& agent = AddAgent({});
    for (int step = 0; step < 120; ++step) {
        // The pushes add up to 120 * 0.03 = 3.6, which would carry the agent through the box whose
        // face is at x = 2. It is held at about 1.6, where the surface ends.
        agent.Object().SetPosition(agent.Position() + Vec3(0.03f, 0, 0));
        RunFrames(1);
    }
    EXPECT_NEAR(agent.Position().x, 1.6f, 0.2f);

    agent.SetDestination({-10, 0, 0});
    // Moving the object while it is inactive must neither pull the agent back to its old place nor
    // send it on to the destination set before.
    agent.Object().SetActive(false);
    agent.Object().SetPosition({10, 0, 10});
    agent.Object().SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(agent.Position(), {10, 0, 10}, 0.1f));
}

}  // namespace
}  // namespace Cinder
