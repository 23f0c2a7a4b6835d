/*
 * Checks how a camera maps world points to canvas units and back, and which parts count as
 * visible. The fixture puts a main camera at z = -10, looking along +z with a field of view of 90
 * degrees, so the view reaches as far up and down as it is deep. The tests then turn it, make it
 * orthographic or resize the canvas.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Shape.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

class CameraTest : public SceneTest {
protected:
    CameraTest() {
        scene.Build([this] {
            scene.Create("Camera", {0, 0, -10}).Add<Camera>();
            camera = Camera::Main();
        });
        camera->FieldOfView = 90;
    }

    Ref<Camera> camera;
};

TEST_F(CameraTest, ProjectsIntoCanvasUnits) {
    EXPECT_TRUE(IsNear(camera->WorldToScreen({0, 0, 0}), {540, 960, 10}, 0.01f));
    // The point is 10 deep, where half the view height is 10 units or 960 canvas units, so x = 5
    // lands at 540 + 480.
    EXPECT_TRUE(IsNear(camera->WorldToScreen({5, 10, 0}), {1020, 1920, 10}, 0.01f));
    scene.CanvasSize = {1440, 1920};
    EXPECT_TRUE(IsNear(camera->WorldToScreen({5, -5, 10}), {960, 720, 20}, 0.01f));
    camera->Orthographic = true;
    camera->OrthographicSize = 5;
    EXPECT_TRUE(IsNear(camera->WorldToScreen({-2.5f, 5, 70}), {240, 1920, 80}, 0.01f));
}

TEST_F(CameraTest, ScreenPointsAgreeWithWhatIsDrawn) {
    camera->Object().SetRotation(FromEuler({50, 20, 0}));
    const Vec3 point{3, -9, 1};
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(point);
        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        EXPECT_TRUE(IsNear({(Vec2(clip) / clip.w + 1.0f) / 2.0f * scene.CanvasSize, screen.z}, screen, 0.01f));
        EXPECT_TRUE(IsNear(camera->ScreenToWorld(screen), point));
    }
}

TEST_F(CameraTest, APointBesideOrBehindItLandsOffTheScreenOnItsOwnSide) {
    for (const float z : {-10.0f, -30.0f}) {
        // At z = -10 the depth is 0 and a plain division would not be finite; at z = -30 it is
        // negative and would swap the sides.
        const Vec3 screen = camera->WorldToScreen({1, -1, z});
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
        EXPECT_GT(screen.x, scene.CanvasSize.x);
        EXPECT_LT(screen.y, 0);
        EXPECT_LE(screen.z, 0);
    }
}

TEST_F(CameraTest, APartIsVisibleWhileItIsLiveAndReachesIntoTheMainView) {
    SceneObject& object = scene.Create("Cube", {20, 0, 0});
    const auto& part = object.Add<ModelPart>(std::make_shared<Mesh>(Shape().Build()));
    RunFrames(1);
    EXPECT_FALSE(part.IsVisible());
    // At depth 10 the view reaches 10 * 1080 / 1920 = 5.6 units sideways. A cube one unit wide now
    // spans x = 4 to 36 and so reaches in, with its centre still outside.
    object.SetLocalScale({32, 1, 1});
    EXPECT_TRUE(part.IsVisible());
    object.SetActive(false);
    EXPECT_FALSE(part.IsVisible());

    camera->Object().Destroy();
    EXPECT_THROW(Camera::Main(), NullReferenceError);
}

}  // namespace
}  // namespace Cinder
