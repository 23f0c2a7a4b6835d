/*
 * Checks that a zone's strip, collider and lawn are laid out from the two pillars of its fence.
 */
#include "Scripts/Tools/UnlockZoneScaler.h"

#include "Support/SceneTest.h"

namespace Cinder {
namespace {

using UnlockZoneScalerTest = SceneTest;

TEST_F(UnlockZoneScalerTest, FitsStripColliderAndLawnToThePillars) {
    SceneObject& zone = scene.Create("Zone");
    const SceneObject& collider = zone.AddChild("SceneObject 2");
    const SceneObject& grass = zone.AddChild("GrassPlane");
    SceneObject& fence = zone.AddChild("Fence");
    const SceneObject& strip = fence.AddChild("Strip", {0, 0.5f, 0});
    fence.AddChild("pillar 1", {10, 0, -4});
    fence.AddChild("pillar 2", {30, 0, 6});
    fence.Add<UnlockZoneScaler>().enable = true;
    RunFrames(1);

    // The pillars span 20 along x and 10 along z around the middle (20, 0, 1); the strip keeps its
    // own height of 0.5.
    EXPECT_TRUE(IsNear(strip.Position(), {20, 0.5f, 1}));
    EXPECT_TRUE(IsNear(strip.LocalScale(), {20, 10, 1}));
    EXPECT_TRUE(IsNear(collider.LocalScale(), {20, 6, 10}));
    EXPECT_TRUE(IsNear(grass.Position(), {20, 1, 1}));
    // The lawn gets 0.097 per unit of span: 20 gives 1.94 and 10 gives 0.97.
    EXPECT_TRUE(IsNear(grass.LocalScale(), {1.94f, 0.97f, 0.97f}));
}

}  // namespace
}  // namespace Cinder
