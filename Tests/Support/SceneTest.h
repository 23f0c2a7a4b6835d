#pragma once

#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Scene.h"

namespace Cinder {

/// A bare scene, stepped frame by frame. The test fails on any exception from a callback that it did not expect.
class SceneTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Errors::Count(), expectedErrors) << "exceptions that left a callback"; }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }

    void RunSeconds(float seconds) { RunFrames(RoundToEven(seconds / Time::Step)); }

    Scene scene;
    int expectedErrors = 0;
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace Cinder
