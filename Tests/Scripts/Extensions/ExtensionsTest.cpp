/*
 * Checks the helper functions for numbers, clock texts, screen positions, hierarchy and flames,
 * along with the mover and the object pool that use the scene. Numeric helpers are tried with
 * tables of results. The mover tests share one arrival counter, so its expected value adds up over
 * the whole test.
 */
#include <gmock/gmock.h>

#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Extensions/InterpolationExtensions.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/ParticleSystemsExtensions.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Optimization/ObjectsPull.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

using Mover = TransformKinematicMover;

class ExtensionsTest : public SceneTest {
protected:
    Camera& AddCameraAbove() {
        // The camera stands above and behind the origin and looks down at it, so directions on the
        // ground map to directions on the screen.
        SceneObject& object = scene.Create("Camera", {0, 20, -15});
        object.SetRotation(FromEuler({50, 0, 0}));
        return object.Add<Camera>();
    }

    Mover& AddMover(float distance) {
        auto& mover = scene.Create("Coin").Add<Mover>();
        mover.Target = scene.Create("Counter", {distance, 0, 0});
        mover.VelocityLimit = 700;
        mover.VelocityChangeMultiplier = 40;
        mover.OnTargetReach.Add([this] { ++arrivals; });
        mover.StartMove();
        return mover;
    }

    int arrivals = 0;
};

TEST_F(ExtensionsTest, RoundsStepsAndSums) {
    using InterpolationExtensions::LerpByStep;
    using namespace MathExtensions;
    // Round takes halves away from zero, while RoundFloor cuts -7.4 to -5, towards zero. A step
    // never passes its target, and for vectors it is measured along the line: 5 of the 10 towards
    // (6, 8) gives (3, 4). Equal vectors and a ratio of 1 are listed because the plain formulas
    // would divide by zero.
    const std::pair<float, float> results[] = {
        {Round(7.5f, 5), 10},
        {Round(7.4f, 5), 5},
        {Round(-7.5f, 5), -10},
        {Round(2.5f, 5), 5},
        {RoundFloor(-7.4f, 5), -5},
        {LerpByStep(0, 10, 3), 3},
        {LerpByStep(9, 10, 3), 10},
        {LerpByStep(10, 10, 3), 10},
        {LerpByStep(Vec2(0), Vec2(6, 8), 5).y, 4},
        {LerpByStep(Vec2(2), Vec2(2), 5).y, 2},
        {GetGeometricProgressionSum(3, 2, 4), 45},
        {GetGeometricProgressionSum(3, 1, 4), 12},
        {GetGeometricProgressionSum(3, 2, 0), 0},
    };
    for (const auto& [actual, expected] : results) EXPECT_FLOAT_EQ(actual, expected);
}

TEST_F(ExtensionsTest, WritesClockTexts) {
    using TimingExtensions::SecsToMins;
    EXPECT_EQ(SecsToMins(125, false), "02:05");
    EXPECT_EQ(SecsToMins(3725, true), "01:02:05");
    // Without hours the minutes run past 59: 3725 = 62 * 60 + 5. Fractions of a second are cut,
    // not rounded.
    EXPECT_EQ(SecsToMins(3725, false), "62:05");
    EXPECT_EQ(SecsToMins(5.9f, false), "00:05");
}

TEST_F(ExtensionsTest, AZonesIconFollowsThePlayerInsideItAndStaysOnItsPointOtherwise) {
    const Camera& camera = AddCameraAbove();
    const Vec3 point(2, 0, 3);
    // Inside the zone the icon takes the player's ground position, one unit up. For the player at
    // x = 12, outside it, the icon moves just from 2 to 3.25. The negative depth of the zone must
    // work like a positive one.
    const std::pair<Vec3, Vec3> iconForPlayer[] = {
        {{4, 0, 1}, {4, 1, 1}},
        {point, {2, 1, 3}},
        {{12, 0, 3}, {3.25f, 1, 3}},
    };
    for (const auto& [player, icon] : iconForPlayer) {
        const Vec2 actual =
            MathExtensions::CalculateIconScreenPosition(scene.Create("Player", player), point, {10, 1, -10}, camera);
        EXPECT_TRUE(IsNear({actual, 0}, TransformExtensions::XY(camera.WorldToScreen(icon)), 0.01f));
    }
}

TEST_F(ExtensionsTest, MeasuresTheScreenForItsEdgeArrows) {
    using namespace TransformExtensions;
    const Camera& camera = AddCameraAbove();
    // The margin is inclusive and widens the screen on all sides: 1920 + 50 = 1970 is still
    // inside, -51 is not.
    EXPECT_TRUE(MathExtensions::PointInScreenBounds(Vec2(-50, 1970), camera, 50));
    EXPECT_FALSE(MathExtensions::PointInScreenBounds(Vec2(-51, 0), camera, 50));
    // The distance from the centre to the edge is half the height straight up and half the width
    // sideways.
    EXPECT_NEAR(GetMagnitudeFromRotation(0, camera), 960, 0.01f);
    EXPECT_NEAR(GetMagnitudeFromRotation(270, camera), 540, 0.01f);

    for (const auto& [target, up] : {std::pair<Vec3, Vec3>{{9, 0, 0}, {1, 0, 0}}, {{0, 0, -9}, {0, -1, 0}}}) {
        EXPECT_TRUE(IsNear(GetScreenRotationFromGlobalDirection({}, target, camera) * Axis::Up, up, 1e-3f));
    }
    // With no direction between the two points the result must still be a usable rotation.
    EXPECT_TRUE(IsNear(GetScreenRotationFromGlobalDirection({}, {}, camera) * Axis::Forward, Axis::Forward));
}

TEST_F(ExtensionsTest, SearchesAndComposesTheHierarchy) {
    using namespace TransformExtensions;
    SceneObject& top = scene.Create("Top", {10, 0, 0});
    SceneObject& middle = top.AddChild("Middle", {0, 0, 1});
    SceneObject& leaf = middle.AddChild("Leaf", {0, 0, 1});
    top.SetRotation(FromEuler({0, 90, 0}));
    // The sum is (10, 0, 0) + (1, 0, 0) + (0, 0, 1): the middle's offset is turned by the top's
    // quarter turn, the leaf's is added unturned.
    EXPECT_TRUE(IsNear(GetGlobalPosition(leaf), {11, 0, 1}));

    const std::vector<Mover*> firsts{&top.Add<Mover>(), &leaf.Add<Mover>()};
    // A second mover on the same object must not be listed, while the leaf is found even though it
    // is inactive.
    top.Add<Mover>();
    leaf.SetActive(false);
    EXPECT_EQ(FindObjectsOfTypeInChildren<Mover>(top), firsts);
    EXPECT_EQ(GetNearestObject(firsts, {13, 0, 0}), firsts[1]);
    // Objects this far away are not considered, so callers have to expect null even when the list
    // has entries.
    EXPECT_EQ(GetNearestObject(firsts, {0, 10001, 0}), nullptr);
}

TEST_F(ExtensionsTest, AFlameFollowsItsIntensityAndGoesOut) {
    using ParticleSystemsExtensions::ChangeFireIntensity;
    auto& flame = scene.Create("Fire").Add<ParticleEffect>("Fire");
    flame.Stop();
    // With false the flame takes on all its values but is not started.
    EXPECT_EQ(ChangeFireIntensity(flame, 10, false), 10);
    EXPECT_FALSE(flame.IsPlaying());
    EXPECT_TRUE(IsNear({flame.ShapeRadius, flame.StartSize, flame.StartSpeed}, {0.898f, 1.265f, 9.464f}, 2e-3f));
    EXPECT_TRUE(
        IsNear({flame.EmissionRate, flame.RadialVelocity, flame.ColorKeys[1].Time}, {161.23f, -2, 0.265f}, 0.01f));

    ChangeFireIntensity(flame, 0.5f, true);
    EXPECT_TRUE(flame.IsPlaying());
    EXPECT_TRUE(IsNear({flame.EmissionRate, flame.ColorKeys[1].Time, flame.ColorKeys[2].Time}, {140, 0.159f, 0.285f}));

    // Below the smallest visible intensity the value becomes 0 and the flame stops, even though
    // playing was asked for.
    EXPECT_EQ(ChangeFireIntensity(flame, 0.049f, true), 0);
    EXPECT_FALSE(flame.IsPlaying());
}

TEST_F(ExtensionsTest, AMoverIsPulledHarderFromNearAndReportsOnce) {
    for (const auto& [distance, pull] : {std::pair{700.0f, 40.0f}, {100.0f, 140.0f}, {0.0f, 0.0f}}) {
        Mover& mover = AddMover(distance);
        RunFrames(1);
        EXPECT_TRUE(IsNear(mover.CurrentVelocity, {pull, 0, 0}));
    }
    // After one frame just the mover that began on its target has arrived.
    EXPECT_EQ(arrivals, 1);

    // One more mover starts off in the wrong direction and still arrives, the other loses its
    // target and never does. With the two from the loop that makes 1 + 2 + 1 = 4, each counted
    // once.
    AddMover(900).CurrentVelocity = {-500, 1400, 0};
    AddMover(900).Target = nullptr;
    RunSeconds(5);
    EXPECT_EQ(arrivals, 4);
}

TEST_F(ExtensionsTest, AnExhaustedPoolHandsOutItsOldestCopyAgain) {
    const Template<Mover> coin("Coin", [](SceneObject& root) -> Mover& { return root.Add<Mover>(); });
    ObjectsPull<Mover> pool(3, coin, scene.Root());
    const std::array copies{&pool.ExtractObject(), &pool.ExtractObject(), &pool.ExtractObject()};
    // All three copies are out, so the first is handed out again while its earlier user may still
    // hold it.
    EXPECT_EQ(&pool.ExtractObject(), copies[0]);

    pool.ReturnObject(*copies[1]);
    EXPECT_THROW(pool.ReturnObject(*copies[1]), std::invalid_argument);
    EXPECT_EQ(&pool.ExtractObject(), copies[1]);
    // The copy handed out twice keeps its place at the front, whereas the returned one joins at
    // the end.
    EXPECT_THAT(pool.ExtractedEntities(), testing::ElementsAre(copies[0], copies[2], copies[1]));

    pool.ReturnAll();
    EXPECT_EQ(scene.Find<Mover>(), nullptr);
    // An empty pool has no oldest copy to fall back on, so it has to throw.
    EXPECT_THROW(ObjectsPull<Mover>(0, coin, scene.Root()).ExtractObject(), std::logic_error);
}

}  // namespace
}  // namespace Cinder
