#include <fmt/core.h>

#include "Content/ShippedGameTest.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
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

/// How far a point on the ground lies from a box, along the ground.
float GroundDistance(const Solid& box, Vec3 point) {
    const Vec3 own = glm::inverse(box.Rotation) * (point - box.Center);
    return std::hypot(std::max(std::abs(own.x) - box.Extents.x, 0.0f), std::max(std::abs(own.z) - box.Extents.z, 0.0f));
}

/// The boxes of the scenery that stand in the way of someone on the ground.
std::vector<Solid> BoxesOnTheGround() {
    std::vector<Solid> boxes;
    for (const BoxCollider* box : Scene::Current().FindAll<BoxCollider>()) {
        const Bounds bounds = box->WorldBounds();
        if (box->IsLive() && box->IsScenery() && bounds.Min().y < 1.2f && bounds.Max().y > 0.1f)
            boxes.push_back(box->WorldSolid());
    }
    return boxes;
}

/// The first of `boxes` that a walk along `route` comes within `clearance` of.
const Solid* FirstBoxOnTheWay(const std::vector<Vec3>& route, const std::vector<Solid>& boxes, float clearance) {
    constexpr float step = 0.05f;
    for (size_t i = 1; i < route.size(); ++i) {
        const float length = glm::distance(route[i - 1], route[i]);
        for (float along = 0; along <= length; along += step) {
            const Vec3 point = glm::mix(route[i - 1], route[i], length > 0 ? along / length : 0.0f);
            for (const Solid& box : boxes) {
                if (GroundDistance(box, point) < clearance) return &box;
            }
        }
    }
    return nullptr;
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

TEST_F(WalkingRoutes, LeadFromWhereverTheFirefighterFitsAmongTheClassroomsDesksRoundThem) {
    StartAfterTutorial([](Tornel::PlayerData& saved) {
        saved.UnlockedZonesData.AddZone(*FireZoneNamed("School").AttachedUnlockableZone, {});
    });
    const Vec3 plot = FireZoneNamed("School").AttachedGameZoneBounds->Bounds.Center * Vec3(1, 0, 1);
    // The school hall inside its walls, and the middle of the aisle that runs from its doorway.
    const Bounds hall{.Center = plot + Vec3(0, 0, 6.6f), .Extents = {7.3f, 1, 2.4f}};
    const Vec3 aisle = hall.Center;

    const std::vector<Solid> boxes = BoxesOnTheGround();
    std::vector<Solid> furniture;
    for (const Solid& box : boxes) {
        if (GameView::IsOver(hall, box.Center, -runnerRadius)) furniture.push_back(box);
    }
    ASSERT_GE(furniture.size(), 12u);

    // A walk may brush past a desk, as the firefighter slides along it, but never lead over one.
    constexpr float clearance = 0.1f;
    int spots = 0;
    std::vector<std::string> crossings;
    for (float x = -hall.Extents.x; x <= hall.Extents.x; x += 0.1f) {
        for (float z = -hall.Extents.z; z <= hall.Extents.z; z += 0.1f) {
            const Vec3 spot = hall.Center + Vec3(x, 0, z);
            if (std::ranges::any_of(boxes, [&](const Solid& box) { return GroundDistance(box, spot) < runnerRadius; }))
                continue;
            ++spots;
            std::vector<Vec3> route = FindWalkingRoute(spot, aisle);
            if (route.empty()) {
                crossings.push_back(fmt::format("no way from ({:.1f}, {:.1f})", spot.x - plot.x, spot.z - plot.z));
                continue;
            }
            route.front() = spot;  // The walk starts where the firefighter stands, on the surface or not.
            if (const Solid* box = FirstBoxOnTheWay(route, furniture, clearance)) {
                crossings.push_back(fmt::format("from ({:.1f}, {:.1f}) over the box at ({:.2f}, {:.2f})",
                                                spot.x - plot.x, spot.z - plot.z, box->Center.x - plot.x,
                                                box->Center.z - plot.z));
            }
        }
    }
    EXPECT_GT(spots, 1000);
    std::string listed;
    for (size_t i = 0; i < crossings.size() && i < 40; ++i) listed += "\n" + crossings[i];
    EXPECT_TRUE(crossings.empty()) << crossings.size() << " of " << spots << " walks, such as" << listed;
}

}  // namespace
}  // namespace Cinder
