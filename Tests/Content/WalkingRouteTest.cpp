#include "Content/ShippedGameTest.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Components/FireCar.h"
#include "TestPlayer/WalkingRoute.h"

namespace Cinder {
namespace {

constexpr float runnerRadius = 0.3f;

/// Whether a walk along the ground from `from` to `to` brushes the engine's hull.
bool MeetsEngine(Vec3 from, Vec3 to) {
    Solid hull = GameView::Controls().FireCarPlayer->Object().Get<BoxCollider>().WorldSolid();
    hull.Extents += Vec3(runnerRadius, 0, runnerRadius);
    const Vec3 start(from.x, hull.Center.y, from.z);
    const Vec3 end(to.x, hull.Center.y, to.z);
    const auto crossing = hull.Cross(start, end - start);
    return crossing && crossing->Entry < 1 && crossing->Exit > 0;
}

class WalkingRoutes : public ShippedGameTest {};

TEST_F(WalkingRoutes, LeadRoundTheParkedEngineThatTheWalkableSurfaceKnowsNothingOf) {
    StartAfterTutorial();
    // Across the market's square, the engine parked across the way with its nose to the north.
    const Vec3 goal(13, 0, -17.4f);
    const Vec3 start(6, 0, -17.2f);
    GameView::Controls().FireCarPlayer->SetPosition({9.7f, 0, -17.2f});
    RunSeconds(0.5f);
    ASSERT_EQ(GameView::Control(), CurrentControl::Running_Player);
    ASSERT_TRUE(MeetsEngine(start, goal));

    Vec3 at = start;
    for (int leg = 0; leg < 4 && glm::distance(at, goal) > 0.5f; ++leg) {
        const std::vector<Vec3> route = FindWalkingRoute(at, goal);
        ASSERT_GE(route.size(), 2u);
        for (size_t i = 1; i < route.size(); ++i) {
            EXPECT_FALSE(MeetsEngine(route[i - 1], route[i])) << "leg " << leg << ", corner " << i;
        }
        at = route.back();
    }
    EXPECT_NEAR(glm::distance(Vec2(at.x, at.z), Vec2(goal.x, goal.z)), 0, 0.5f);
}

TEST_F(WalkingRoutes, LeadStraightToTheEngineToBoardIt) {
    StartAfterTutorial();
    const Vec3 engine(9.7f, 0, -17.2f);
    GameView::Controls().FireCarPlayer->SetPosition(engine);
    RunSeconds(0.5f);
    const std::vector<Vec3> route = FindWalkingRoute({6, 0, -17.2f}, engine);
    ASSERT_GE(route.size(), 2u);
    EXPECT_LT(glm::distance(Vec2(route.back().x, route.back().z), Vec2(engine.x, engine.z)), 2);
}

}  // namespace
}  // namespace Cinder
