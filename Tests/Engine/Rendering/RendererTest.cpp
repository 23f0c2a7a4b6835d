/*
 * Draws small scenes into an offscreen picture and reads colours back, to check what the renderer
 * shows, what it keeps between frames and what it leaves out. The fixture lays grey ground under a
 * camera that looks down on it. Tests place things, call Draw to run a scene frame and render it,
 * and then ask for the colour where a world point appears. The answer comes from the last picture
 * drawn, so a Draw has to come first.
 */
#include "Engine/Rendering/Renderer.h"

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Rendering/Billboard.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/OffscreenContext.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/Shape.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

constexpr Viewport screen{.Width = 108, .Height = 192};
constexpr Color grey{0.6f, 0.6f, 0.6f, 1};
constexpr Color red{1, 0, 0, 1};

struct Glint : BillboardSource {
    Bounds WorldBounds() const override { return {Position(), Vec3(1)}; }
    void AppendBillboards(std::vector<Billboard>& billboards) const override {
        billboards.push_back(
            {.Position = Position(), .Color = {0, 0, 1, 1}, .Glow = Glow, .Shape = BillboardShape::Disc});
    }

    // At 0 the disc covers what is behind it; at 1 its light is added to it.
    float Glow = 0;
};

/// Grey ground, seen as in the game.
class RendererTest : public SceneTest {
protected:
    RendererTest() {
        // From a height of 12 at z = -10, a pitch of 50 degrees meets the ground 12 / tan(50) =
        // 10.1 further on, close to the origin.
        camera.Object().SetRotation(FromEuler({50, 0, 0}));
        Place(std::make_shared<Mesh>(Shape{.Form = Shape::Kind::Quad, .Size = Vec3(400), .Color = grey}.Build()), {});
    }

    // Without a material the mesh shows its own vertex colours.
    SceneObject& Place(std::shared_ptr<const Mesh> mesh, Vec3 position, std::shared_ptr<Material> material = nullptr) {
        SceneObject& object = scene.Create("Thing", position);
        object.Add<ModelPart>(std::move(mesh), std::move(material));
        return object;
    }

    void Draw(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.RunFrame();
            renderer->Draw(screen);
        }
    }

    glm::ivec3 ColorAt(Vec3 point) const {
        const Vec2 pixel = Vec2(camera.WorldToScreen(point)) / scene.CanvasSize * Vec2(screen.Width, screen.Height);
        // Canvas y grows upward and bitmap rows count downward: canvas point 540, 960 is pixel 54,
        // 96 and is read from row 192 - 1 - 96 = 95. Nothing is clamped here, so the point must be
        // in view.
        return Renderer::Capture(screen).At(static_cast<int>(pixel.x), screen.Height - 1 - static_cast<int>(pixel.y));
    }

    // Pure red has no green, while the grey ground does. The point is inside the pillar, so the
    // pillar's own surface is what appears there.
    bool ShowsPillarAt(Vec3 foot) const { return ColorAt(foot + Vec3(0, 2, 0)).g == 0; }
    // This spot is on the ground beside the foot, where the shadow falls.
    bool ShowsShadowOfPillarAt(Vec3 foot) const { return ColorAt(foot + Vec3(1.4f, 0, 0.9f)).r < 120; }

    // Must stay above the renderer: members are built in this order and destroyed in reverse, so
    // the context is there for the renderer's whole life.
    OffscreenContext context{screen.Width, screen.Height};
    // Optional, so that a test can replace it with one that remembers no earlier frame.
    std::optional<Renderer> renderer{std::in_place};
    Camera& camera = scene.Create("Camera", {0, 12, -10}).Add<Camera>();
    std::shared_ptr<const Mesh> pillar = std::make_shared<Mesh>(Shape{.Size = {1, 3, 1}, .Color = red}.Build());
};

TEST_F(RendererTest, APartAndItsShadowFollowItsObjectIntoAndOutOfABatch) {
    const Vec3 here{-2, 0, 0};
    const Vec3 there{2, 0, 2};
    const auto expectOnlyAt = [&](Vec3 place) {
        for (const Vec3& foot : {here, there}) {
            EXPECT_EQ(ShowsPillarAt(foot), foot == place);
            EXPECT_EQ(ShowsShadowOfPillarAt(foot), foot == place);
        }
    };
    // Equals neither place, so both must then be empty.
    const Vec3 nowhere(99);
    SceneObject& parent = scene.Create("Parent");
    Place(pillar, here).SetParent(&parent);
    Draw(2);
    expectOnlyAt(here);

    // The pillar itself is not touched; its new place comes from its parent and has to show in the
    // very next picture.
    parent.SetPosition(there - here);
    Draw();
    expectOnlyAt(there);
    // After this many frames at rest the part may be batched again, which must not change the
    // picture.
    Draw(Scenery::SettlingFrames + 1);
    expectOnlyAt(there);

    parent.SetActive(false);
    Draw();
    expectOnlyAt(nowhere);
    parent.SetActive(true);
    Draw();
    expectOnlyAt(there);

    parent.SetLocalScale(Vec3(0));
    Draw();
    expectOnlyAt(nowhere);
}

TEST_F(RendererTest, WhatIsKeptFromEarlierFramesLooksAsIfDrawnAnew) {
    for (int i = 0; i < 400; ++i) Place(pillar, Vec3(i % 20 - 10, 0, i / 20 - 10) * 3.3f);
    for (const Vec3& step : {Vec3(0.7f, 0, 0.6f), Vec3(-0.9f, 0, -0.8f), Vec3(0, 1.5f, -1)}) {
        for (int i = 0; i < 10; ++i) {
            camera.Object().SetPosition(camera.Position() + step);
            // The last pass also climbs and turns 18 degrees more each frame, so that much enters
            // and leaves the view at once.
            if (step.y > 0) camera.Object().SetRotation(FromEuler({50, 18 * i, 0}));
            Draw();
        }
        const Bitmap kept = Renderer::Capture(screen);
        // The camera stays put, so the next picture differs just in being drawn without anything
        // kept.
        renderer.emplace();
        Draw();
        const Bitmap fresh = Renderer::Capture(screen);
        int unlike = 0;
        // Small differences in shade are allowed, and fewer than 10 of the 108 * 192 = 20736
        // pixels may differ by more.
        for (size_t i = 0; i < kept.Pixels.size(); ++i) unlike += std::abs(kept.Pixels[i].r - fresh.Pixels[i].r) > 16;
        EXPECT_LT(unlike, 10) << "pixels";
    }
}

TEST_F(RendererTest, WhatIsFarOutOfViewIsNotDrawnAndFramesDoNotAllocate) {
    for (int i = 0; i < 100; ++i) Place(pillar, Vec3(i % 10, 0, i / 10) * 0.4f);
    SceneObject& walker = Place(pillar, {});
    scene.Create("Glint").Add<Glint>();
    Draw(2);
    const Gl::Workload alone = Gl::Work();
    // Over a hundred things are in view, so the pillars have to share draw calls.
    EXPECT_LE(alone.DrawCalls, 4);

    // These stand at x = 40 to 64, far to the right of the view. Comparing triangles too shows
    // that they are not drawn unseen within a shared call.
    for (int i = 0; i < 500; ++i) Place(pillar, Vec3(40 + i % 25, 0, i / 25));
    Draw(2);
    EXPECT_EQ(Gl::Work().DrawCalls, alone.DrawCalls);
    EXPECT_EQ(Gl::Work().Triangles, alone.Triangles);

    walker.SetPosition({-1, 0, 0});
    Draw();  // The driver compiles a shader when it is first used.
    const AllocationCounter allocations;
    walker.SetPosition({-2, 0, -2});
    // Long enough for the walker to leave its batch and settle again, so both are covered by the
    // count.
    Draw(Scenery::SettlingFrames + 2);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(RendererTest, TexturesStandUprightAndScrollAndBillboardsCoverOrAddLight) {
    const auto label = std::make_shared<Material>();
    label->Unlit = true;
    label->Blending = Blending::Transparent;
    // Red fills the upper left 8 by 8 of 16 by 16 pixels; the ground shows through the rest.
    label->Texture = std::make_shared<Texture>(Texture{[] {
        Bitmap topLeftRed(16, 16);
        for (int i = 0; i < 64; ++i) topLeftRed.At(i % 8, i / 8) = ToRgba(red);
        return topLeftRed;
    }});
    // Lifted slightly so that it does not lie in the same plane as the ground.
    Place(std::make_shared<Mesh>(Shape{.Form = Shape::Kind::Quad, .Size = Vec3(4)}.Build()), {0, 0.05f, 0}, label);
    auto& glint = scene.Create("Glint", {0, 1, 5}).Add<Glint>();
    Draw();
    const glm::ivec3 ground = ColorAt({3, 0, -3});
    EXPECT_EQ(ColorAt({-1, 0, 1}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(ColorAt({1, 0, 1}), ground);
    EXPECT_EQ(ColorAt({-1, 0, -1}), ground);
    EXPECT_EQ(ColorAt(glint.Position()), glm::ivec3(0, 0, 255));

    // Whole turns of a repeating texture change nothing, so 7.5 acts as 0.5 and moves the red to
    // the right half.
    label->TextureOffset.x = 7.5f;
    glint.Glow = 1;
    Draw();
    EXPECT_EQ(ColorAt({1, 0, 1}), glm::ivec3(255, 0, 0));
    EXPECT_EQ(ColorAt(glint.Position()), glm::ivec3(ground.r, ground.g, 255));
}

TEST_F(RendererTest, EachSubMeshIsDrawnWithItsOwnMaterial) {
    Geometry pillars;
    const Geometry white = Shape{.Size = {1, 3, 1}}.Build();
    pillars.Append(white, glm::translate(Mat4(1), {-2, 0, 0}));
    pillars.Append(white, glm::translate(Mat4(1), {2, 0, 0}));
    const auto half = [&white](uint32_t which) {
        const auto indices = static_cast<uint32_t>(white.Indices.size());
        const auto vertices = static_cast<uint32_t>(white.Vertices.size());
        // The second pillar's indices and vertices follow directly after the first's.
        return SubMesh{which * indices, indices, which * vertices, vertices};
    };
    const auto green = std::make_shared<Material>();
    green->Color = {0, 1, 0, 1};
    SceneObject& both = scene.Create("Pillars");
    both.Add<ModelPart>(std::make_shared<Mesh>(pillars, std::vector{half(0), half(1)}),
                        std::vector<std::shared_ptr<Material>>{green, nullptr});
    Draw();
    const glm::ivec3 left = ColorAt({-2, 2, 0});
    const glm::ivec3 right = ColorAt({2, 2, 0});
    EXPECT_EQ(left.r, 0);
    EXPECT_GT(left.g, 100);
    EXPECT_GT(right.r, 100);
    EXPECT_GT(right.b, 100) << "plain white";

    // Starting at 3 with the full count runs three indices past the end.
    EXPECT_THROW(Mesh(white, {{.IndexStart = 3, .IndexCount = static_cast<uint32_t>(white.Indices.size())}}),
                 std::invalid_argument);
    // A range of two vertices cannot hold the three corners of a triangle.
    EXPECT_THROW(Mesh(pillars, {half(0), {.IndexCount = 3, .FirstVertex = 1, .VertexCount = 2}}),
                 std::invalid_argument);
}

TEST_F(RendererTest, ANarrowViewportHasBlackBarsBesideIt) {
    Draw();
    // The picture spans columns 20 to 87. The full-width frame drawn before left ground in the
    // bars, so they must be cleared, not just left alone.
    renderer->Draw({.X = 20, .Width = screen.Width - 40, .Height = screen.Height});
    const Bitmap picture = Renderer::Capture(screen);
    for (const int x : {19, 20, screen.Width - 21, screen.Width - 20}) {
        EXPECT_EQ(picture.At(x, 50).r == 0, x < 20 || x >= screen.Width - 20) << x;
    }
}

}  // namespace
}  // namespace Cinder
