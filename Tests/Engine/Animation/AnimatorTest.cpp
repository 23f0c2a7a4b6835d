/*
 * Drives a small figure with an animation set written in the test and reads the joints' local
 * transforms after frames have run. Parameters, triggers and layer weights go in through the
 * animator, and the pose or the state name comes out. The numbers in the checks follow from the
 * set below, so a change there changes the expected values. The last test needs no figure: it
 * breaks the same text in one place and expects the reader to refuse it.
 */
#include "Engine/Animation/Animator.h"

#include <gmock/gmock.h>

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Core/Asset.h"
#include "Engine/Rendering/Camera.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

// Stand moves nothing, so blending from it to Stride by Speed scales Stride's offsets: the leg by
// up to 2 along z, the arm by up to 40 degrees. The second layer turns only the arm and starts
// with weight 0. Tail is a joint that the figure lacks, which the animator has to put up with.
constexpr std::string_view puppet = R"({
    "fadeSeconds": 0.2, "joints": ["Arm", "Leg", "Tail"], "parameters": {"Speed": 0, "Rate": 1, "Hopping": false},
    "clips": {
        "Stand": {"seconds": 1},
        "Stride": {"seconds": 1, "move": {"Leg": [[0, 0, 2]]}, "turn": {"Arm": [[40, 0, 0]]}},
        "Hop": {"seconds": 1, "rate": "Rate", "move": {"Leg": [[0, 0, 0], [0, 1, 0], [0, 3, 0]]}},
        "Point": {"seconds": 1, "turn": {"Arm": [[-80, 0, 0]]}}},
    "layers": [
        {"states": {"Move": {"clip": "Stand", "blendTo": "Stride", "by": "Speed"},
                    "Hop": {"clip": "Hop", "while": "Hopping"},
                    "Pose": {"clip": "Stride", "trigger": "Pose"}}},
        {"weight": 0, "states": {"Point": {"clip": "Point"}}}]})";

constexpr int speed = Animator::Hash("Speed");
constexpr int hopping = Animator::Hash("Hopping");

std::shared_ptr<const AnimationSet> Parse(std::string_view text) {
    return std::make_shared<AnimationSet>(AnimationSet::Read(AssetValue::Parse(text, "Test.json")));
}

// Members are initialised in the order they are declared, so arm and leg already exist when the
// animator is added to the figure.
class AnimatorTest : public SceneTest {
protected:
    // Folds the angle into the signed range, so a pitch of -80 does not read as 280.
    float ArmPitch() const { return DeltaAngle(0, ToEuler(arm.LocalRotation()).x); }

    SceneObject& figure = scene.Create("Figure");
    SceneObject& arm = figure.AddChild("Arm");
    SceneObject& leg = figure.AddChild("Leg", {1, 0, 0});
    Animator& animator = figure.Add<Animator>(Parse(puppet));
};

TEST_F(AnimatorTest, BlendsByAParameterFromTheBuiltPose) {
    // The leg is built at x = 1 and keeps that. A Speed of 0.25 gives a quarter of the stride,
    // 0.5; 1.6 is held at the full 2, and NaN counts as 0 and does not spoil the pose.
    for (const auto& [value, stride] :
         {std::pair{0.0f, 0.0f}, {0.25f, 0.5f}, {1.0f, 2.0f}, {1.6f, 2.0f}, {NAN, 0.0f}}) {
        animator.SetFloat(speed, value);
        RunFrames(1);
        EXPECT_TRUE(IsNear(leg.LocalPosition(), {1, 0, stride})) << value;
    }
}

TEST_F(AnimatorTest, ALayerOverridesOnlyItsOwnJoints) {
    animator.SetFloat(speed, 1);
    // Stride pitches the arm to 40 and Point to -80, so half weight gives 40 - 0.5 * 120 = -20.
    // Point has no keys for the leg, which stays at 2 throughout.
    for (const auto& [weight, pitch] : {std::pair{0.5f, -20.0f}, {1.0f, -80.0f}, {0.0f, 40.0f}}) {
        animator.SetLayerWeight(1, weight);
        RunFrames(1);
        EXPECT_NEAR(ArmPitch(), pitch, 0.01f);
        EXPECT_EQ(leg.LocalPosition().z, 2);
    }
    EXPECT_THROW(animator.SetLayerWeight(2, 1), std::out_of_range);
}

TEST_F(AnimatorTest, FadesBetweenStatesWithoutAJumpEvenWhenInterrupted) {
    animator.SetTrigger(Animator::Hash("Pose"));
    // Half of the 0.2 s fade, so the arm is halfway from 0 to 40. Hop then interrupts and has to
    // fade from those 20 degrees, not from either state's full pose.
    RunSeconds(0.1f);
    EXPECT_NEAR(ArmPitch(), 20, 0.1f);
    animator.SetBool(hopping, true);
    RunFrames(1);
    EXPECT_NEAR(ArmPitch(), 20, 1);
    RunSeconds(0.2f);
    EXPECT_NEAR(ArmPitch(), 0, 0.01f);
}

TEST_F(AnimatorTest, ABoolHoldsItsStateAndLeavesOthersAlone) {
    animator.SetBool(hopping, true);
    EXPECT_EQ(animator.StateName(), "Hop");
    animator.SetBool(hopping, false);
    EXPECT_EQ(animator.StateName(), "Move");

    // The trigger has already left Hop when the bool drops, so dropping it must not pull the
    // figure out of Pose. A trigger that no state uses changes nothing.
    animator.SetBool(hopping, true);
    animator.SetTrigger(Animator::Hash("Pose"));
    animator.SetBool(hopping, false);
    animator.SetTrigger(Animator::Hash("Unknown"));
    EXPECT_EQ(animator.StateName(), "Pose");
}

TEST_F(AnimatorTest, LoopsAtItsRateWithoutAllocating) {
    animator.SetBool(hopping, true);
    animator.SetFloat(Animator::Hash("Rate"), 2);
    // Gets the fade into Hop over before the counter starts. At rate 2 the clip of one second
    // loops in half a second, so the two quarter seconds below make one full round.
    RunSeconds(1);
    const Vec3 start = leg.LocalPosition();

    const AllocationCounter allocations;
    RunSeconds(0.25f);
    const Vec3 halfway = leg.LocalPosition();
    RunSeconds(0.25f);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(glm::distance(halfway, start), 0.1f);
    EXPECT_TRUE(IsNear(leg.LocalPosition(), start, 1e-3f));
}

TEST_F(AnimatorTest, RestsOutOfViewAndShowsItsStateAtOnceInView) {
    // From z = 10 the camera looks along +z, away from the figure at the origin. The joints are
    // left unposed there, but the state goes on, so one frame after the camera moves to z = -10
    // the arm is at its full 40 without a fade.
    SceneObject& eye = scene.Create("Camera", {0, 0, 10});
    eye.Add<Camera>();
    animator.SetTrigger(Animator::Hash("Pose"));
    RunSeconds(1);
    EXPECT_EQ(ArmPitch(), 0);

    eye.SetPosition({0, 0, -10});
    RunFrames(1);
    EXPECT_NEAR(ArmPitch(), 40, 0.01f);
}

TEST(AnimationSetTest, RefusesNamesThatLeadNowhere) {
    const std::string_view cases[][3] = {
        {R"("Leg": [[0, 0, 2]])", R"("Lug": [[0, 0, 2]])", "clips.Stride.move.Lug: expected a joint"},
        {R"("clip": "Hop")", R"("clip": "Hip")", "layers[0].states.Hop.clip: expected a clip"},
        {R"("by": "Speed")", R"("by": "Sped")", "layers[0].states.Move.by: expected a parameter"},
    };
    for (const auto& [right, wrong, message] : cases) {
        std::string text(puppet);
        // The text to replace has to occur in the puppet exactly as written: if find fails,
        // replace throws out_of_range, which is not the expected error.
        text.replace(text.find(right), right.size(), wrong);
        EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Cinder
