/*
 * Runs rigid bodies, alone and on wheels, through falls, contacts, confines and driving, and
 * compares them with hand-worked motion. AddCrate and Cart build bodies in the current scene, so
 * they serve both the fixture tests and one that makes scenes of its own. Contact and trigger
 * reports are gathered as text, "+Name" for a start and "-Name" for an end. The last tests check
 * that stepping allocates nothing and that equal scenes end exactly alike.
 */
#include "Engine/Physics/DynamicBody.h"

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Wheel.h"
#include "Support/TestScenery.h"

namespace Cinder {
namespace {

DynamicBody& AddCrate(const std::string& name, Vec3 position) {
    SceneObject& object = Scene::Current().Create(name, position);
    object.Add<BoxCollider>();
    return object.Add<DynamicBody>();
}

// A hull of mass 500 on four wheels. The front pair is created first, so indices 0 and 1 are the
// wheels that steer.
struct Cart {
    Cart() {
        auto& hull = Object.Add<BoxCollider>();
        hull.Size = {1.2f, 1, 2.4f};
        hull.Center = {0, 0.75f, 0};
        Body.Mass = 500;
        // The centre of mass is put at the object's origin, below the hull's lower edge at 0.25,
        // which makes the cart hard to tip.
        Body.SetCenterOfMass({});
        for (const float z : {0.8f, -0.8f}) {
            for (const float x : {-0.5f, 0.5f}) Wheels.push_back(&Object.AddChild("Hub", {x, 0.3f, z}).Add<Wheel>());
        }
    }

    // Writes one value to the chosen field of the first wheels, by default to all four. Pass 2 to
    // reach only the front pair.
    void Set(float Wheel::*control, float value, size_t wheels = 4) const {
        for (size_t i = 0; i < wheels; ++i) Wheels[i]->*control = value;
    }

    // Members are initialised in this order, and Body is added to Object, so Object must stay
    // first. The constructor's body then relies on both.
    SceneObject& Object = Scene::Current().Create("Cart");
    DynamicBody& Body = Object.Add<DynamicBody>();
    std::vector<Wheel*> Wheels;
};

using DynamicBodyTest = SceneTest;

TEST_F(DynamicBodyTest, FallsOntoTheGroundAndAgainWhenThatSinks) {
    SceneObject& ground = AddGround().Object();
    DynamicBody& crate = AddCrate("Crate", {0, 3, 0});
    auto& heard = crate.Object().Add<TouchRecorder>();
    RunSeconds(5);
    EXPECT_TRUE(IsNear(crate.Position(), {0, 0.5f, 0}, 0.05f));

    // Drops the report of the landing, so that only the loss of contact is left to compare.
    heard.Contacts.clear();
    ground.SetPosition({0, -20, 0});
    RunSeconds(1);
    EXPECT_EQ(heard.Contacts, "-Box ");
    // One second of free fall from rest gives a speed equal to the gravity's own value.
    EXPECT_NEAR(crate.Velocity().y, Physics::Gravity.y, 0.2f);
}

TEST_F(DynamicBodyTest, AKinematicBodyReportsAContactWithoutHoldingAnythingUpAndCanBeSetFree) {
    DynamicBody& parked = AddCrate("Parked", {0, 0, 3});
    parked.SetKinematic(true);
    parked.Mass = 10;
    parked.HasGravity = false;
    auto& heard = parked.Object().Add<TouchRecorder>();
    DynamicBody& rammer = AddCrate("Rammer", {});
    rammer.HasGravity = false;
    rammer.SetVelocity({0, 0, 6});
    RunSeconds(1);
    EXPECT_EQ(heard.Contacts, "+Rammer -Rammer ");
    EXPECT_EQ(parked.Position(), Vec3(0, 0, 3));
    // The rammer covers 6 in one second straight through the parked crate at z = 3, neither slowed
    // nor turned aside.
    EXPECT_TRUE(IsNear(rammer.Position(), {0, 0, 6}, 0.01f));

    parked.SetKinematic(false);
    // An impulse of 20 on a mass of 10 gives a speed of 2, hence x = 2 after a second. The spin of
    // 120 set next is beyond the limit and must be cut to it.
    parked.AddImpulse({20, 0, 0});
    parked.SetAngularVelocity({120, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(IsNear(parked.Position(), {2, 0, 3}, 0.01f));
    EXPECT_LE(glm::length(parked.AngularVelocity()), DynamicBody::FastestSpin);
}

TEST_F(DynamicBodyTest, AYieldingBodyPassesThroughWallsButNotOutOfItsConfines) {
    AddBox({2, -5, -50}, {3, 5, 50});
    DynamicBody& body = AddCrate("Ghost", {});
    body.Object().Get<Collider>().IsYielding = true;
    body.HasGravity = false;
    body.Confines = Bounds{{}, {5, 5, 50}};
    body.SetVelocity({4, 0, 1});
    RunSeconds(3);
    // Unhindered, x would be 4 * 3 = 12. The wall from 2 to 3 is passed, the confines hold the
    // body at 5, and z goes on undisturbed to 3.
    EXPECT_TRUE(IsNear(body.Position(), {5, 0, 3}, 0.01f));
}

TEST_F(DynamicBodyTest, MovesEvenlyWhenFramesAndStepsDiffer) {
    DynamicBody& body = AddCrate("Crate", {});
    body.HasGravity = false;
    body.SetVelocity({6, 0, 0});
    for (int frame = 1; frame <= 50; ++frame) {
        // Frames of this odd length do not line up with the physics steps, so the position must be
        // blended between steps to grow evenly.
        scene.RunFrame(0.007f);
        // A cast between frames must not snap the body from its blended place to that of the last
        // step.
        Physics::CastRay({}, Axis::Up, 1);
        ASSERT_NEAR(body.Position().x, 6 * 0.007f * static_cast<float>(frame), 1e-3f);
    }
}

TEST_F(DynamicBodyTest, AWheeledBodyRestsAtItsHeightDrivesOverATriggerSteersAndBrakes) {
    AddGround();
    auto& heard = AddTrigger({-5, -0.5f, 3}, {5, 0.4f, 6}).Object().Add<TouchRecorder>();
    const Cart cart;
    RunSeconds(2);
    EXPECT_TRUE(IsNear(cart.Object.Position(), {}, 0.005f));
    EXPECT_EQ(cart.Wheels[0]->RevolutionsPerMinute(), 0);

    // Four wheels at torque 100 and radius 0.3 push with 400 / 0.3, about 1333. On a mass of 500
    // that is 2.67 a second, or 8 after three seconds.
    cart.Set(&Wheel::MotorTorque, 100);
    for (int step = 0; step < 180; ++step) {
        RunFrames(1);
        ASSERT_NEAR(cart.Object.Position().y, 0, 0.02f);
    }
    EXPECT_EQ(heard.Triggers, "+Cart -Cart ");
    EXPECT_NEAR(cart.Body.Velocity().z, 8, 0.2f);
    // Rolling without slip, a speed of 8 over a circumference of 1.885 gives about 255 turns a
    // minute.
    EXPECT_NEAR(cart.Wheels[0]->RevolutionsPerMinute(), 8 / (2 * Pi * 0.3f) * 60, 10);

    cart.Set(&Wheel::SteerAngle, 15, 2);
    RunSeconds(0.5f);
    EXPECT_GT(cart.Object.Forward().x, 0.2f);

    // The motor torque of 100 is still set, so the brakes have to outweigh it and hold the cart.
    cart.Set(&Wheel::BrakeTorque, 500);
    RunSeconds(2);
    EXPECT_LT(glm::length(cart.Body.Velocity()), 0.02f) << "although the motor still pulls";
}

TEST_F(DynamicBodyTest, StepsAndCastsAllocateNothing) {
    AddGround();
    AddTrigger({-5, 0, -5}, {5, 2, 5});
    const Cart cart;
    AddCrate("Crate", {3, 0.5f, 3});
    auto& mover = scene.Create("Walker", {-3, 0, 0}).Add<CharacterMover>();
    RunSeconds(1);

    const AllocationCounter allocations;
    for (int step = 0; step < 60; ++step) {
        mover.Move(Vec3(3, -10, 0) * Time::Step);
        Physics::CastSphere({0, 5, 0}, 0.25f, -Axis::Up, 10);
        RunFrames(1);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST(PhysicsDeterminismTest, APileOfBodiesEndsTheSameWhereverItLiesInMemory) {
    // Plays the same scene with a different memory layout. With ballast 0 no blocks are made; with
    // 900 each crate is preceded by 57 blocks of growing size, which push later objects to other
    // addresses.
    const auto play = [](size_t ballast) {
        // The equal seed makes the crates fall from the same places in both plays.
        Scene scene(3);
        std::vector<std::vector<char>> holes;
        AddGround();
        std::vector<DynamicBody*> crates;
        for (int i = 0; i < 25; ++i) {
            for (size_t size = 1; size < ballast; size += 16) holes.emplace_back(size);
            crates.push_back(
                &AddCrate("Crate", {Random().Float(-1, 1), 1 + 1.2f * static_cast<float>(i), Random().Float()}));
        }
        // Assigning an empty vector gives the memory back, which clear() would not. Freeing every
        // second block leaves gaps for later allocations to land in.
        for (size_t i = 0; i < holes.size(); i += 2) holes[i] = std::vector<char>();
        for (int step = 0; step < 300; ++step) scene.RunFrame();

        std::vector<Vec3> places;
        places.reserve(crates.size());
        for (const DynamicBody* crate : crates) places.push_back(crate->Position());
        return places;
    };
    // The comparison is exact, so any order taken from addresses that changes a sum even in its
    // last bit shows up.
    EXPECT_EQ(play(0), play(900));
}

}  // namespace
}  // namespace Cinder
