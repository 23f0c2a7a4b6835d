/*
 * Fixes the conventions and edge cases of the rotation helpers and of the keyed curve. Angles are
 * in degrees, and the checks rotate an axis or read angles back instead of comparing quaternion
 * components, whose signs may differ for the same rotation.
 */
#include "Engine/Math/Math.h"

#include "Engine/Math/Curve.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

TEST(Math, YawTurnsRightAndPitchTipsDown) {
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up));
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 90}) * Axis::Right, Axis::Up)) << "roll comes before yaw";
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, -Axis::Right, Axis::Up), -90);
}

TEST(Math, EulerAnglesReadBackWithinAFullTurn) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) EXPECT_TRUE(IsNear(ToEuler(FromEuler(given)), read, 0.05f));
}

TEST(Math, DegenerateInputGivesSoundResults) {
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_TRUE(IsNear(LookRotation(Axis::Up) * Axis::Forward, Axis::Up));
    EXPECT_TRUE(IsNear(Slerp(Vec3(0), Axis::Right, 0.25f), {0.25f, 0, 0}));
    // Opposite directions leave the turning plane open, so glm::abs accepts the halfway point on
    // either side but not above or below.
    EXPECT_TRUE(IsNear(glm::abs(Slerp(Axis::Forward, -Axis::Forward, 0.5f)), Axis::Right)) << "turns on the level";
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3(0));
    EXPECT_EQ(RotateTowards(Quat(), Quat(), 0), Quat());
}

TEST(Math, RotateTowardsTakesAtMostItsStep) {
    // A yaw of 300 is nearer as -60, so a step of 10 goes backwards to -10, which reads as 350.
    EXPECT_NEAR(ToEuler(RotateTowards(Quat(), FromEuler({0, 300, 0}), 10)).y, 350, 0.01f);
    EXPECT_NEAR(ToEuler(RotateTowards(Quat(), FromEuler({0, 5, 0}), 10)).y, 5, 0.01f);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.2f, 1.2f}, {1, 1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1.2f);
    EXPECT_EQ(curve.Evaluate(5), 1);
    // The middle key at 1.2 is the highest, so a smooth curve that swings above it between keys
    // fails here.
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1.2001f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
    EXPECT_THROW(Curve({{1, 0}, {0, 1}}), std::invalid_argument);
}

}  // namespace
}  // namespace Cinder
