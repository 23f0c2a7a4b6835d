/*
 * Casts rays, lines and spheres at a few colliders and checks which one is hit, how far away, and
 * what is passed over. Colliders are placed first and one frame is run before the first cast;
 * after that, changes to an object must show in the next cast without another frame. Distances are
 * worked out from the faces and radii of the shapes.
 */
#include "Engine/Physics/Physics.h"
#include "Support/TestScenery.h"

namespace Cinder {
namespace {

using CastTest = SceneTest;

Collider* Ahead(Vec3 from = {}, uint32_t mask = Physics::AllLayers) {
    const auto hit = Physics::CastRay(from, Axis::Forward, 20, mask);
    return hit ? hit->Collider : nullptr;
}

TEST_F(CastTest, GivesTheNearestHitOnTheLayersAskedFor) {
    BoxCollider& far = AddBox({-1, -1, 8}, {1, 1, 9}, 7);
    BoxCollider& near = AddBox({-1, -1, 4}, {1, 1, 5}, 8);
    RunFrames(1);

    // The direction has length 3, yet the distance must come out as 4 in world units and not in
    // multiples of that vector.
    const auto hit = Physics::CastRay({}, {0, 0, 3}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider, &near);
    EXPECT_FLOAT_EQ(hit->Distance, 4);
    EXPECT_TRUE(IsNear(hit->Point, {0, 0, 4}));
    EXPECT_TRUE(IsNear(hit->Normal, {0, 0, -1}));
    EXPECT_EQ(Ahead({}, 1 << 7), &far);
    EXPECT_EQ(Ahead({}, 1 << 9), nullptr);
    EXPECT_FALSE(Physics::CastLine({}, {0, 0, 3.9f}));
    EXPECT_TRUE(Physics::CastLine({}, {0, 0, 4.1f}));
    // A zero direction points nowhere and hits nothing, even this close to the box.
    EXPECT_FALSE(Physics::CastRay({0, 0, 3.9f}, {}, 20));
}

TEST_F(CastTest, IgnoresTriggersAndWhatItStartsIn) {
    AddTrigger({-1, -1, 2}, {1, 1, 3});
    // This box and the post both surround the origin, where the casts begin, so neither may hide
    // the wall behind them.
    AddBox({-1, -1, -1}, {1, 1, 1});
    scene.Create("Post").Add<CapsuleCollider>();
    BoxCollider& wall = AddBox({-1, -1, 8}, {1, 1, 9});
    RunFrames(1);

    EXPECT_EQ(Ahead(), &wall);
    EXPECT_EQ(Physics::CastSphere({}, 0.25f, Axis::Forward, 20).value().Collider, &wall);
}

TEST_F(CastTest, MeetsRoundShapesAndSweepsSpheres) {
    scene.Create("Ball", {0, 0, 5}).Add<SphereCollider>().Object().SetLocalScale({1, 2, 1});
    auto& log = scene.Create("Log", {10, 0, 5}).Add<CapsuleCollider>();
    log.Direction = 0;
    log.Height = 4;
    AddGround().Object().SetPosition({0, -5.5f, 0});
    RunFrames(1);

    // A sphere stays round under uneven scale and takes the largest factor: the hit at 4 from a
    // centre at 5 means a radius of 1, from the y scale of 2.
    EXPECT_NEAR(Physics::CastRay({}, Axis::Forward, 20).value().Distance, 4, 0.01f);
    EXPECT_NEAR(Physics::CastRay({11.4f, 0, 0}, Axis::Forward, 20).value().Distance, 4.5f, 0.01f);
    // The log lies along x with radius 0.5, so a ray at height 0.6 clears it, while a sphere of
    // radius 0.25 reaches down to 0.35 and touches.
    EXPECT_EQ(Ahead({10, 0.6f, 0}), nullptr);
    EXPECT_TRUE(Physics::CastSphere({10, 0.6f, 0}, 0.25f, Axis::Forward, 20));
    EXPECT_TRUE(IsNear(log.WorldBounds().Extents, {2, 0.5f, 0.5f}));
    // The distance is that of the sphere's centre: the surface at -5 is 15 below, less the radius
    // of 0.25.
    EXPECT_NEAR(Physics::CastSphere({30, 10, 30}, 0.25f, -Axis::Up, 20).value().Distance, 14.75f, 0.01f);
    EXPECT_FALSE(Physics::CastSphere({30, 10, 30}, 0.25f, -Axis::Up, 14.6f));
}

TEST_F(CastTest, CollidersFollowTheirObjectsAtOnce) {
    SceneObject& parent = scene.Create("Scenery", {0, 0, 5});
    parent.SetLocalScale(Vec3(0));
    auto& box = parent.AddChild("Fence").Add<BoxCollider>();
    box.Size = {4, 1, 0.2f};
    RunFrames(1);
    EXPECT_EQ(Ahead(), nullptr) << "scaled to nothing";

    parent.SetLocalScale(Vec3(1));
    EXPECT_EQ(Ahead({1.5f, 0, 0}), &box);
    parent.SetRotation(AngleAxis(90, Axis::Up));
    // Turned by 90 degrees the fence runs along z and is only 0.2 thick in x, so 1.5 to the side
    // now misses it.
    EXPECT_EQ(Ahead({1.5f, 0, 0}), nullptr);
    parent.SetPosition({0, -2, 5});
    EXPECT_EQ(Ahead(), nullptr);
    parent.SetActive(false);
    // A move made while inactive must count once the object is active again.
    parent.SetPosition({0, 0, 5});
    EXPECT_EQ(Ahead(), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(Ahead(), &box);
    parent.Destroy();
    EXPECT_EQ(Ahead(), nullptr);
}

}  // namespace
}  // namespace Cinder
