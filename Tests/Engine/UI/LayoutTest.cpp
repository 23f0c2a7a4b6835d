/*
 * Checks how interface rectangles follow anchors, resizes, turns and scales, and how a slider
 * shows its value.
 */
#include "Engine/UI/InterfaceTest.h"
#include "Engine/UI/Slider.h"

namespace Cinder {
namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, ElementsFollowTheirAnchorsThroughAResizeAndKeepWhatCodeMovedThemBy) {
    UiRect& strip = UiRect::Create(
        canvas, "Strip", {.Anchor = Anchors::Top, .Size = {-80, 200}, .Stretch = {1, 0}, .Pivot = Anchors::Top});
    UiRect& corner = UiRect::Create(strip.Object(), "Corner", {.Anchor = Anchors::BottomRight, .Offset = {-10, 20}});
    // The strip is 1080 - 80 = 1000 wide, so its right edge is at 1040 and its bottom at 1720; the
    // offset does the rest.
    EXPECT_TRUE(IsNear(corner.Position(), {1030, 1740, 0}));

    corner.Object().SetPosition({1000, 1740, 0});
    // A resize must also reach elements that are switched off.
    strip.Object().SetActive(false);
    scene.CanvasSize = {1440, 2000};
    RunFrames(1);

    EXPECT_EQ(strip.Size(), Vec2(1360, 200));
    EXPECT_TRUE(IsNear(corner.Position(), {1360, 1820, 0}));
    // The move by code went into the offset, -10 - 30 = -40, and so survived the resize.
    EXPECT_EQ(corner.Offset(), Vec2(-40, 20));
}

TEST_F(LayoutTest, ARectangleTurnsAndScalesWithItsObject) {
    UiRect& bar = UiRect::Create(canvas, "Bar", {.Size = {200, 20}, .Pivot = Anchors::Left});
    bar.Object().SetLocalRotation(AngleAxis(90, Axis::Forward));
    bar.Object().SetLocalScale(Vec3(2));
    // Turned and doubled, the bar is 40 wide and rises 400 from the middle.
    EXPECT_TRUE(bar.Contains(Middle + Vec2(15, 390)));
    EXPECT_FALSE(bar.Contains(Middle + Vec2(100, 5)));

    bar.Object().SetLocalScale(Vec3(0));
    // A rectangle scaled to nothing contains no point.
    EXPECT_FALSE(bar.Contains(Middle + Vec2(300, 300)));
}

TEST_F(LayoutTest, ASliderKeepsItsValueInRangeAndShowsIt) {
    auto& slider = Add<Slider>(canvas, {.Size = {400, 40}});
    slider.FillImage = Add<Image>(slider.Object(), FillParent());
    slider.Handle = UiRect::Create(slider.Object(), "Handle");
    std::vector<float> changes;
    slider.OnValueChanged.Add([&](float value) { changes.push_back(value); });

    slider.SetMaxValue(80);
    slider.SetValue(20);
    slider.SetValue(20);
    EXPECT_EQ(slider.FillImage->Fill(), 0.25f);
    // The slider spans x = 340 to 740, and a quarter of that is 100.
    EXPECT_TRUE(IsNear(slider.Handle->Position(), {440, 960, 0}));

    slider.SetMaxValue(10);
    EXPECT_EQ(slider.FillImage->Fill(), 1);
    // An empty range shows as 0 instead of dividing by zero.
    slider.SetMaxValue(0);
    EXPECT_EQ(slider.FillImage->Fill(), 0);
    // Setting 20 twice is reported once, while lowering the maximum reports the value it cuts.
    EXPECT_EQ(changes, (std::vector<float>{20, 10, 0}));
}

}  // namespace
}  // namespace Cinder
