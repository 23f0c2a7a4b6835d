/*
 * Builds the listed models, animates them as persons and checks where the jet points. The nozzle
 * is the jet's parent; it must start in its lowered turn and, once swung to the raised turn, keep
 * the jet level through all running speeds.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/Models.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

/// The local turns between which the game swings a nozzle, and the models that are built for them.
struct NozzleKind {
    // Both turns are Euler angles in degrees, local to the nozzle's parent, so they fit only
    // models whose arms are posed alike.
    Vec3 Up;
    Vec3 Down;
    std::vector<std::string> Carriers;
};

const NozzleKind kinds[] = {
    {{26.459f, -129.035f, -54.411f},
     {-18.17f, -138.263f, -90.81f},
     {"Civilian", "Firefighter1", "Firefighter2", "Firefighter3", "Helper1", "Helper2", "Helper3", "Helper4"}},
    {{41.903f, -209.289f, -54.203f}, {356.128f, 136.55f, 262.963f}, {"Firefighter4", "Firefighter5"}},
};

using NozzlePoseTest = SceneTest;

TEST_F(NozzlePoseTest, StartsLoweredAndPointsLevelWhenRaisedEvenOnTheRun) {
    for (const NozzleKind& kind : kinds) {
        for (const std::string& model : kind.Carriers) {
            SCOPED_TRACE(model);
            SceneObject& body = scene.Create(model);
            Models::Build(model, body);
            auto& animator = body.Add<Animator>("Person");
            const SceneObject& jet = body.Child("Jet");
            SceneObject& nozzle = *jet.Parent();
            RunFrames(1);
            EXPECT_LT(AngleBetween(nozzle.LocalRotation(), FromEuler(kind.Down)), 0.2f);
            EXPECT_LT(jet.Forward().y, -0.1f);

            nozzle.SetLocalRotation(FromEuler(kind.Up));
            animator.SetLayerWeight(1, 1);
            // Speed climbs from 0 to 59/30, almost 2, over the sixty frames, so the arm layer at
            // full weight has to hold against the whole change of gait. A failure ends the test at
            // once, leaving later models unchecked.
            for (int frame = 0; frame < 60; ++frame) {
                animator.SetFloat(Animator::Hash("Speed"), static_cast<float>(frame) / 30);
                RunFrames(1);
                ASSERT_TRUE(IsNear(jet.Forward(), body.Forward(), 0.01f));
            }
        }
    }
}

}  // namespace
}  // namespace Cinder
