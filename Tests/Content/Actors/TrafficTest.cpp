/*
 * Builds a grid of joined way points, lets the traffic system fill it with cars, and checks how
 * they drive, stop, get rammed and come back. StartTraffic does the set-up for each test, Car
 * reaches into the system's list of routes, and OffRoad measures a place against the same grid.
 * The tests wait for a car to reach a known stretch before they put the runner or the engine in
 * its way, because the outcome depends on where it is and which way it faces.
 */
#include "Content/Actors/BodiesTest.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/AICarComponent.h"
#include "Scripts/Components/WayCreator.h"
#include "Scripts/Components/WayPointComponent.h"
#include "Scripts/Systems/Game/Bodies/CarsAISystem.h"

namespace Cinder {
namespace {

class TrafficTest : public BodiesTest {
protected:
    static constexpr float block = 16;
    static constexpr Vec3 corner{10, 0, 10};

    /// Two-way roads between the neighbours of a grid of junctions, away from the bodies.
    void StartTraffic(int columns, int rows, float density) {
        Start([=, this] {
            auto& ways = TheScene().Create("Ways").Add<WayCreator>();
            auto& markers = ways.wayPointComponents;
            // Links the newest marker with an earlier one in both directions, so it may be called
            // only once the new marker is in the list.
            const auto join = [&markers](int other) {
                markers.back()->NeighboringWayPointComponents.push_back(markers[other]);
                markers[other]->NeighboringWayPointComponents.push_back(markers.back());
            };
            for (int i = 0; i < columns * rows; ++i) {
                const Vec3 position = corner + Vec3(i % columns, 0, i / columns) * block;
                markers.emplace_back(ways.Object().AddChild("Marker", position).Add<WayPointComponent>());
                // Markers are numbered row by row, and each joins only those already made: in a
                // grid of 3 by 3, marker 4 stands at (26, 0, 26) and joins 3 and 1.
                if (i % columns > 0) join(i - 1);
                if (i >= columns) join(i - columns);
            }
            traffic = AddSystem<CarsAISystem>();
            traffic->wayCreator = ways;
            traffic->trafficDensity = density;
            traffic->carTemplates = Actors::TrafficCars();
        });
    }

    AICarComponent& Car(size_t index = 0) const { return *traffic->CarsTargets().at(index).Car; }

    /// How far from the nearest centre line.
    static float OffRoad(Vec3 position) {
        // Rounding finds the nearest junction on each axis, and the smaller remainder is the
        // distance to a centre line: (12, 0, 17) is 2 and 7 off, which gives 2. Height plays no
        // part, and the lines run on past the edge of the grid.
        const Vec3 offset = glm::abs(position - corner - glm::round((position - corner) / block) * block);
        return std::min(offset.x, offset.z);
    }

    Ref<CarsAISystem> traffic;
};

TEST_F(TrafficTest, HalfACarRoundsToNone) {
    StartTraffic(3, 1, 1);
    EXPECT_TRUE(traffic->CarsTargets().empty());
}

TEST_F(TrafficTest, ACarKeepsRightWaitsForThePlayerAndTurnsAtDeadEnds) {
    StartTraffic(1, 2, 3);
    for (const float way : {1.0f, -1.0f}) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // The road runs from z = 10 to 26 with its middle at 18, so the car is caught at
                // 21 going up and at 15 coming back, which it can do only after turning at the
                // end.
                return Car().Object().Forward().z * way > 0.9f && std::abs(Car().Position().z - 18 - 3 * way) < 0.1f;
            },
            40));
        EXPECT_NEAR(Car().Position().x, corner.x + way * CarsAISystem::RoadSideOffcet, 0.45f);
    }

    ASSERT_TRUE(RunUntil([&] { return Car().Object().Forward().z > 0.9f && Car().Position().z > 15; }, 40));
    // The car has just passed z = 15, so the runner lands near 19, still well short of the
    // junction at 26.
    Runner().SetPosition(Car().Position() + Car().Object().Forward() * 4.0f);
    RunSeconds(4);
    EXPECT_EQ(Car().CarState, CarState::People_In_Front);
    EXPECT_LT(Car().CurrentSpeed, 0.01f);
    Runner().SetPosition({});
    RunSeconds(1);
    // The product is positive only if the car moves on the way it was heading, rather than having
    // turned round.
    EXPECT_GT(Car().CurrentSpeed * Car().Object().Forward().z, 1);
}

TEST_F(TrafficTest, ARammedCarFliesOffAndIsPutBackOnlyOutOfSight) {
    StartTraffic(1, 2, 3);
    ASSERT_TRUE(RunUntil([&] { return Car().Object().Forward().z > 0.9f && Car().Position().z > 14; }, 40));
    Camera::Main().Object().SetPosition({10, 60, 18});
    // The engine stands 7 ahead and is turned to face the car, so the downward stick drives the
    // two head-on.
    TakeEngine(Car().Position() + Vec3(0, 0, 7), 180);
    Input().SetJoystickOffcet({0, -1});
    ASSERT_TRUE(RunUntil([&] { return traffic->IsKnockedOff(Car()); }, 3));
    RunSeconds(0.5f);
    EXPECT_GT(Car().Position().y, 1.5f);
    EXPECT_LT(Engine().Velocity().z, -3) << "the engine is hardly slowed";

    // The camera still looks on from above the road, so even this long a wait must not bring the
    // car back. Only moving camera and engine away allows it.
    Steer({}, 31);
    EXPECT_TRUE(traffic->IsKnockedOff(Car()));
    Camera::Main().Object().SetPosition({90, 10, 90});
    TakeEngine(Garage);
    RunSeconds(25);
    EXPECT_FALSE(traffic->IsKnockedOff(Car()));
    EXPECT_TRUE(Car().PhysicsBody->IsKinematic());
    EXPECT_GT(Car().Object().Up().y, 0.99f);
    EXPECT_NEAR(Car().Position().y, 0, 0.2f);
}

TEST_F(TrafficTest, StaysOnItsRoadsAndKeepsMovingForHalfAnHourPastAParkedEngineAndHelpers) {
    StartTraffic(3, 3, 8);
    ASSERT_EQ(traffic->CarsTargets().size(), 12U);
    // This is the middle of a road's centre line, at (26, 0, 18), so cars in both directions have
    // to get past the engine.
    Engine().SetPosition(corner + Vec3(block, 0, 0.5f * block));
    HireHelper(corner + Vec3(block + 0.4f, 0, block + 1));
    HireHelper(corner + Vec3(3, 0, 0.5f));

    // A car that stands or circles never gets far from where it was.
    std::vector<std::pair<Vec3, int>> lastSeen(12);
    int secondsOnPavement = 0;
    for (int second = 0; second < 30 * 60; ++second) {
        RunSeconds(1);
        for (size_t i = 0; i < lastSeen.size(); ++i) {
            const auto& [car, route] = traffic->CarsTargets()[i];
            // The remembered place moves only once the car is more than 2.2 from it, so circling
            // on the spot doesn't reset the clock.
            if (glm::distance(car->Position(), lastSeen[i].first) > 2.2f) lastSeen[i] = {car->Position(), second};
            ASSERT_LT(second - lastSeen[i].second, 45) << "car " << i << " is stuck at second " << second;
            ASSERT_EQ(std::ranges::count(route.LastTarget->NeighboringWayPoints, route.CurrentTarget), 1);
            // Cars knocked off are excused from the road checks only. The check for being stuck
            // comes first, so they too must get moving again within 45 seconds.
            if (traffic->IsKnockedOff(*car)) continue;
            ASSERT_LT(OffRoad(car->Position()), 3.5f) << "car " << i << " at second " << second;
            if (OffRoad(car->Position()) > 2) ++secondsOnPavement;
        }
    }
    // Twelve cars over 1800 seconds give up to 21,600 samples, of which fewer than 50 may lie more
    // than 2 from a centre line.
    EXPECT_LT(secondsOnPavement, 50) << "only the odd turn may cut over the kerb";
}

}  // namespace
}  // namespace Cinder
