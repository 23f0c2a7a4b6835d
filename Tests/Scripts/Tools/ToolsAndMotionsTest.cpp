/*
 * Builds small scenes around one moving or scaling component at a time, lets simulated seconds
 * pass and checks the position, scale, direction or visibility that results. Expected values
 * follow from speed multiplied by time, so the waits belong to the expectations: changing one
 * shifts the values checked after it. One test also counts allocations while a walker circles its
 * path.
 */
#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/MovingPointsObject.h"
#include "Scripts/Components/PunchMoveComponent.h"
#include "Scripts/Components/TempScriptHouseScaler.h"
#include "Scripts/Tools/CameraFlyController.h"
#include "Scripts/Tools/FOVController.h"
#include "Scripts/Tools/Pulsation.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

using ToolsAndMotions = SceneTest;

TEST_F(ToolsAndMotions, APathIsWalkedFromTheStartAndThenRoundAndRoundAtTheCurvesFirstValue) {
    SceneObject& points = scene.Create("points");
    points.AddChild("a", {2, 0, 0});
    points.AddChild("b", {2, 0, 4});
    auto& walker = scene.Create("walker").Add<MovingPointsObject>();
    walker.movingPointsParent = points;
    walker.moveSpeedCurve = Curve({{0, 2}, {1, 9}});

    // The curve's first value gives 2 units a second. In 2 seconds that makes 4 units: 2 to the
    // first point and 2 toward the second, so z = 2. The next 2.5 seconds add 5: 2 to the second
    // point and 3 back, so z = 1, facing backwards.
    RunSeconds(2);
    EXPECT_TRUE(IsNear(walker.Position(), {2, 0, 2}, 0.1f));
    EXPECT_FALSE(walker.movingPointsParent);
    RunSeconds(2.5f);
    EXPECT_TRUE(IsNear(walker.Position(), {2, 0, 1}, 0.1f));
    EXPECT_TRUE(IsNear(walker.Object().Forward(), -Axis::Forward, 0.01f));
}

TEST_F(ToolsAndMotions, AStartedAnimationSetsOffFromWhereTheObjectStandsTowardTheFirstPoint) {
    SceneObject& points = scene.Create("points");
    points.AddChild("a", {2, 0, 0});
    points.AddChild("b", {2, 0, 4});
    auto& walker = scene.Create("walker").Add<MovingPointsObject>();
    walker.movingPointsParent = points;
    RunSeconds(3);

    walker.Object().SetPosition({-2, 0, 0});
    walker.StartAnimation();
    // Without a curve the pace is 1 unit a second: 2 seconds lead from x = -2 to 0, and 3 more
    // cover the 2 units left to the first point and 1 toward the second.
    RunSeconds(2);
    EXPECT_TRUE(IsNear(walker.Position(), {0, 0, 0}, 0.1f));
    RunSeconds(3);
    EXPECT_TRUE(IsNear(walker.Position(), {2, 0, 1}, 0.1f));
}

TEST_F(ToolsAndMotions, GoingRoundAPathForLongMakesNoGarbage) {
    SceneObject& points = scene.Create("points");
    for (const Vec3& point : {Vec3(3, 0, 0), Vec3(3, 0, 0.1f), Vec3(3, 0, 3), Vec3(0, 0, 3)})
        points.AddChild("p", point);
    auto& walker = scene.Create("walker").Add<MovingPointsObject>();
    walker.movingPointsParent = points;
    walker.speed = 6;
    RunSeconds(1);

    // Counting begins after a second of walking, so what start-up allocates does not matter.
    const AllocationCounter allocations;
    RunSeconds(20);
    EXPECT_EQ(allocations.Count(), 0);
    // The corners lie about 2.12 from the middle of the square, so 2.2 holds for the whole path.
    EXPECT_LE(glm::distance(walker.Position(), {1.5f, 0, 1.5f}), 2.2f);
}

TEST_F(ToolsAndMotions, AShakeRestsForItsPauseAndComesAgain) {
    auto& shaker = scene.Create("shaker").Add<PunchMoveComponent>();
    RunSeconds(1.2f);
    EXPECT_EQ(shaker.Position(), Vec3(0));
    RunSeconds(0.5f);
    EXPECT_NE(shaker.Position(), Vec3(0));
}

TEST_F(ToolsAndMotions, TheSpaceKeyGrowsAndShrinksAHouse) {
    SceneObject& house = scene.Create("house");
    house.Add<TempScriptHouseScaler>();
    for (const float scale : {1.0f, 0.0f}) {
        // Press and release both arrive before a frame runs, so a tap that short must still count.
        scene.Keys.Report(Key::Space, true);
        scene.Keys.Report(Key::Space, false);
        RunSeconds(1.1f);
        EXPECT_EQ(house.LocalScale(), Vec3(scale));
    }
}

TEST_F(ToolsAndMotions, APulseGoesOnWhileTimeStandsAndEndsAtItsRestingSize) {
    Time::SetScale(0);
    auto& pulse = scene.Create("button").Add<Velder::Pulsation>();
    RunSeconds(3.5f + 0.25f);
    EXPECT_NEAR(pulse.Object().LocalScale().x, 1.2f, 0.01f);
    pulse.SetEnabled(false);
    RunSeconds(0.1f);
    EXPECT_EQ(pulse.Object().LocalScale().x, 1);
}

TEST_F(ToolsAndMotions, TheFieldOfViewPanelHidesFourSecondsAfterItsLastUse) {
    auto& camera = scene.Create("camera").Add<Camera>();
    auto& controller = scene.Create("controller").Add<FOVController>();
    controller.sliderPanel = scene.Create("panel");
    RunFrames(1);
    controller.ToggleSlider();
    RunSeconds(3);
    // Using the slider starts the four seconds anew: the panel is still there 3 seconds later, and
    // gone after 4.1.
    controller.SetFOVFromSlider(90);
    RunSeconds(3);
    EXPECT_TRUE(controller.sliderPanel->IsActive());
    EXPECT_EQ(camera.FieldOfView, 90);
    RunSeconds(1.1f);
    EXPECT_FALSE(controller.sliderPanel->IsActive());
}

TEST_F(ToolsAndMotions, TheFlyingCameraMovesAlongItsOwnAxesAndTurnsWithTheMouse) {
    SceneObject& camera = scene.Create("camera");
    camera.SetRotation(FromEuler({0, 90, 0}));
    camera.Add<CameraFlyController>();
    // At a yaw of 90 degrees forward is along x, so W leads to x = 12 within a second.
    scene.Keys.Report(Key::W, true);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(camera.Position(), {12, 0, 0}, 0.3f));

    scene.Keys.MousePosition += Vec2(100, 100);
    RunSeconds(1);
    EXPECT_GT(camera.Forward().y, 0.05f);
    // Forward gains a negative z once the yaw passes 90 degrees, which means a turn to the right.
    EXPECT_LT(camera.Forward().z, -0.05f);
}

}  // namespace
}  // namespace Cinder
