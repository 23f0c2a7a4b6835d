/*
 * Builds the interface into a triangle mesh and measures the result: the area drawn, the pictures
 * queued for upload and the memory allocated. Each test places elements on the canvas, builds the
 * mesh and then looks at its vertices or its atlas. The tests on memory first build once to warm
 * up, and take the uploads waiting from that, so that only later work is counted. The last test
 * goes on to the screen and reads back painted pixels.
 */
#include "Engine/UI/UiMesh.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "AllocationCounter/AllocationCounter.h"
#include "Engine/Core/Asset.h"
#include "Engine/Rendering/OffscreenContext.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/InterfaceTest.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UiPainter.h"

namespace Cinder {
namespace {

class UiMeshTest : public InterfaceTest {
protected:
    /// In square canvas units.
    float DrawnArea() {
        mesh.Build(0.5f);
        float area = 0;
        // The vertices come as plain triangles, three in a row, without shared corners.
        for (size_t i = 0; i < mesh.Vertices().size(); i += 3) {
            const UiVertex* corner = &mesh.Vertices()[i];
            // The determinant of two sides is twice the signed area of the triangle, so half its
            // absolute value counts whichever way the corners turn. Overlapping triangles are
            // counted twice.
            const glm::mat2 sides(corner[1].Position - corner[0].Position, corner[2].Position - corner[0].Position);
            area += std::abs(glm::determinant(sides)) / 2;
        }
        return area;
    }

    UiMesh mesh{512};
};

TEST_F(UiMeshTest, AFillShowsItsShareOfTheImage) {
    auto& image = Add<Image>(canvas, {.Size = {400, 100}});
    // The full image is 400 by 100, or 40000, so a fill of 0.3 leaves 12000. The coin keeps its
    // square shape within it, and half of 100 by 100 is 5000. A fill of 7 is held at the whole
    // image, and one that is not a number draws nothing.
    const struct {
        const char* Sprite;
        FillMethod Method;
        float Fill;
        float Area;
    } cases[] = {
        {"", FillMethod::Horizontal, 0.3f, 12000},       {"", FillMethod::Radial, 0.625f, 25000},
        {"Coin", FillMethod::Vertical, 0.5f, 5000},      {"BarFill", FillMethod::Horizontal, 0.5f, 20000},
        {"BarFill", FillMethod::Horizontal, 0.02f, 800}, {"Pill", FillMethod::Horizontal, 7, 40000},
        {"Coin", FillMethod::Radial, std::nanf(""), 0},
    };
    for (const auto& [sprite, method, fill, area] : cases) {
        image.Sprite = Sprite(sprite);
        image.Method = method;
        image.SetFill(fill);
        EXPECT_NEAR(DrawnArea(), area, 1) << sprite << " at " << fill;
    }
}

TEST_F(UiMeshTest, WhatCannotBeSeenIsNeitherDrawnNorRasterised) {
    // Each element below is unseen for a different reason: no alpha, inactive, scaled to nothing,
    // beyond the canvas edge, or in a faded group.
    const Layout square{.Size = Vec2(100)};
    const Sprite coin("Coin");
    Add<Image>(canvas, square, coin).SetAlpha(0);
    Add<Image>(canvas, square, coin).Object().SetActive(false);
    Add<Image>(canvas, square, coin).Object().SetLocalScale(Vec3(0));
    Add<Label>(canvas, {.Offset = {-600, 0}, .Size = Vec2(100)}, "FAR");
    auto& group = Add<FadeGroup>(canvas, {});
    group.Alpha = 0;
    Add<Label>(group.Object(), square, "FADED");

    EXPECT_EQ(DrawnArea(), 0);
    // No area alone would not show that the hidden labels and coins were left unrasterised; an
    // atlas with nothing to upload does.
    EXPECT_TRUE(mesh.Atlas().TakeUploads().empty());
}

TEST_F(UiMeshTest, ACountingNumberNeedsNoNewPicturesOrMemory) {
    Add<Image>(canvas, {.Size = Vec2(300)}, Sprite("Panel"));
    // Shows all ten digits once, so the atlas holds each of them and the buffers have room for
    // more letters than the five of the largest number below.
    auto& label = Add<Label>(canvas, {.Size = {600, 100}}, "9876543210");
    label.SetFont({.Outline = 0.1f});
    mesh.Build(0.5f);
    // Takes the uploads of the warm-up, or the last check would find them.
    mesh.Atlas().TakeUploads();

    const AllocationCounter allocations;
    // The step gives 730 numbers, the last being 99873, with changing digits and lengths.
    for (int number = 0; number < 100000; number += 137) {
        label.SetNumber(number);
        mesh.Build(0.5f);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(mesh.Atlas().TakeUploads().empty());
}

TEST_F(UiMeshTest, AClockThatHasShownOneDigitGoesOnWithoutNewMemory) {
    // Only the zero and the colon are drawn beforehand. The other digits are rasterised while
    // allocations are counted, which is why uploads are not checked here.
    auto& label = Add<Label>(canvas, {.Size = {600, 100}}, "00:00");
    label.SetFont({.Outline = 0.1f});
    mesh.Build(0.5f);
    mesh.Atlas().TakeUploads();

    const AllocationCounter allocations;
    std::array<char, 5> clock{'0', '0', ':', '0', '0'};
    for (int second = 0; second < 3600; second += 7) {
        // Second 749 becomes 12:29: 749 / 600 is 1, 749 / 60 % 10 is 2, 749 % 60 / 10 is 2 and 749
        // % 10 is 9. The last needs no % 60, as 60 is a multiple of 10.
        clock = {static_cast<char>('0' + second / 600), static_cast<char>('0' + second / 60 % 10), ':',
                 static_cast<char>('0' + second % 60 / 10), static_cast<char>('0' + second % 10)};
        label.SetText({clock.data(), clock.size()});
        mesh.Build(0.5f);
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(UiMeshTest, AFullAtlasMakesRoomForWhatIsShowing) {
    auto& label = Add<Label>(canvas, {.Size = {600, 100}});
    // Tries the last letter from A to Y for each length up to seven, which makes 175 texts. The
    // inner loop leaves a Z behind, so the words grow as ZA, then ZZA. Text no longer showing has
    // to give up its place in the atlas, or a later word would draw nothing.
    for (std::string word = "A"; word.size() < 8; word += "B") {
        for (word.back() = 'A'; word.back() < 'Z'; ++word.back()) {
            label.SetText(word);
            ASSERT_GT(DrawnArea(), 0) << word;
        }
    }
}

TEST_F(UiMeshTest, EveryShippedSpriteDrawsAndAMissingOneIsAnAssetError) {
    for (const std::string& file : Assets::List("Icons", ".svg")) {
        // A sprite is named by its file name without the extension, so the list of files also
        // tests the lookup by name.
        const Bitmap picture = SvgPicture(Sprite(std::filesystem::path(file).stem().string()).File()).Draw(0.25f);
        EXPECT_TRUE(std::ranges::any_of(picture.Pixels, [](Rgba pixel) { return pixel.a > 0; })) << file;
    }
    EXPECT_THROW(Sprite("NoSuchPicture"), AssetError);
}

TEST_F(UiMeshTest, ThePainterBlendsCanvasesInOrderAndGreysAButtonThatCannotBeUsed) {
    // A tenth of the canvas in each direction, so the button of 400 units covers 40 pixels.
    constexpr Viewport viewport{0, 0, 108, 192};
    auto& veil = Add<Image>(canvas, {.Anchor = Anchors::Top, .Stretch = Vec2(1)});
    veil.Tint = {0, 0, 1, 0.5f};
    // Made after the veil's canvas but painted before it, as the sort order decides and not the
    // order of creation.
    SceneObject& behind = AddCanvas({.SortOrder = -1});
    Add<Image>(behind, FillParent()).Tint = {1, 0, 0, 1};
    auto& button = Add<Button>(behind, {.Anchor = Anchors::BottomLeft, .Size = Vec2(400)});
    Add<Image>(button.Object(), FillParent()).Tint = {0, 1, 0, 1};
    button.Interactable = false;

    // Comes before the renderer and the painter, which need a context to draw in, and as a local
    // made first it is also destroyed last.
    const OffscreenContext context(viewport.Width, viewport.Height);
    Renderer renderer;
    UiPainter painter;
    renderer.Draw(viewport);
    painter.Paint(0, 0, viewport.Width, viewport.Height);
    const Bitmap frame = Renderer::Capture(viewport);

    // Half transparent blue over red gives 128, 0, 128. The second point lies below the veil and
    // stays pure red.
    EXPECT_TRUE(IsNear(Vec3(frame.At(54, 20)), {128, 0, 128}, 3));
    EXPECT_TRUE(IsNear(Vec3(frame.At(54, 170)), {255, 0, 0}, 3));
    // The button's image is pure green, so red and blue come near the green value only if the
    // button was greyed.
    EXPECT_TRUE(IsNear(Vec3(frame.At(5, 187)), Vec3(frame.At(5, 187).g), 20));
}

}  // namespace
}  // namespace Cinder
