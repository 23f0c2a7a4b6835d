/*
 * Drives the pointer router with presses, moves and releases at canvas points and compares what
 * the touched elements report. Listeners set up by the fixture append a word for each event to one
 * shared log, so a single string comparison checks which events came, in which order, and that
 * nothing else did. A button stands in front of an area that covers the screen, so a press that
 * the button lets through shows up as the area's words.
 */
#include "Engine/UI/PointerRouter.h"

#include <fmt/format.h>

#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/InterfaceTest.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/Slider.h"

namespace Cinder {
namespace {

/// An unseen rectangle that reports what a pointer does on it.
class PointerArea : public PointerTarget {
public:
    Event<const PointerEvent&> Pressed;
    Event<const PointerEvent&> Released;
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;

    void OnPointerDown(const PointerEvent& pointer) override { Pressed.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Released.Raise(pointer); }
    void OnDragBegin(const PointerEvent& pointer) override { DragBegan.Raise(pointer); }
    void OnDrag(const PointerEvent& pointer) override { Dragged.Raise(pointer); }
    void OnDragEnd(const PointerEvent& pointer) override { DragEnded.Raise(pointer); }
};

/// A button in a fade group, in front of an area that covers the screen.
class PointerRouterTest : public InterfaceTest {
protected:
    // Lies outside the button, which reaches only 100 units from the middle, but still on the area
    // behind it.
    static constexpr Vec2 Aside{100, 100};

    PointerRouterTest() {
        area.Pressed.Add([this] { log += "down "; });
        area.Released.Add([this] { log += "up "; });
        area.DragBegan.Add([this] { log += "begin "; });
        area.Dragged.Add([this](const PointerEvent& at) { log += fmt::format("drag:{} ", at.Position.x); });
        area.DragEnded.Add([this] { log += "end "; });
        button.OnClick.Add([this] { log += "click "; });
    }

    // Returns all that was logged since the log was last emptied, not only the words of this tap,
    // and leaves the log empty for the next check.
    std::string TapMiddle() {
        router.Press(0, Middle);
        router.Release(0, Middle);
        return std::exchange(log, "");
    }

    PointerRouter& router = PointerRouter::Current();
    FadeGroup& group = Add<FadeGroup>(canvas, FillParent());
    Button& button = Add<Button>(group.Object(), {.Size = Vec2(200)});
    // The lower sort order puts this canvas behind the button's, so the area hears of a press only
    // if nothing in front catches it.
    PointerArea& area = Add<PointerArea>(AddCanvas({.SortOrder = -1}), FillParent());
    std::string log;
};

TEST_F(PointerRouterTest, APressStopsAtTheFrontmostElementThatCatchesIt) {
    auto& cover = Add<Image>(canvas, FillParent());
    EXPECT_EQ(TapMiddle(), "click ");

    cover.BlocksPointer = true;
    EXPECT_EQ(TapMiddle(), "");
    // An empty log alone could also mean that nothing was hit; this shows that the cover took the
    // press.
    EXPECT_EQ(PointerRouter::ElementAt(Middle), &cover.Object());
    cover.Object().SetActive(false);

    // A button that cannot be used still catches the press, or the area would log "down up ".
    button.Interactable = false;
    EXPECT_EQ(TapMiddle(), "");
    button.Interactable = true;

    // A fully faded group no longer catches pointers, so the press falls through to the area.
    group.Alpha = 0;
    EXPECT_EQ(TapMiddle(), "down up ");
}

TEST_F(PointerRouterTest, AClickNeedsBothThePressAndTheReleaseOnAShowingButton) {
    // Three presses on the button follow that must not click: one released elsewhere, one ended by
    // ReleaseAll, and one whose button is hidden before the release.
    router.Press(0, Middle);
    router.Release(0, Aside);
    router.Press(0, Middle);
    router.ReleaseAll();
    router.Release(0, Middle);
    router.Press(0, Middle);
    button.Object().SetActive(false);
    router.Release(0, Middle);
    // With the button hidden this press belongs to the area, and the release goes there too
    // although the button is back in front by then. These are the only words in the log.
    router.Press(0, Middle);
    button.Object().SetActive(true);
    router.Release(0, Middle);

    EXPECT_EQ(log, "down up ");
}

TEST_F(PointerRouterTest, ADragFollowsOneFingerWhileAnotherPressesAButton) {
    router.Press(1, Aside);
    // A move of 5 units logs no drag; the only one logged is at x 540, the middle.
    router.Move(1, Aside + Vec2(5, 0));
    router.Move(1, Middle);
    // The area is already held by finger 1, so the press, move and release of finger 2 add no
    // words.
    router.Press(2, Aside);
    router.Move(2, {900, 100});
    router.Release(2, Aside);
    EXPECT_EQ(TapMiddle(), "down begin drag:540 click ");

    // The first finger is still dragging here, and ending its press reports the release before the
    // end of the drag.
    router.ReleaseAll();
    EXPECT_EQ(log, "up end ");
}

TEST_F(PointerRouterTest, ListenersMayThrowReleaseEveryPointerOrLoseTheirTarget) {
    // Added after the fixture's listener, so "click " is logged before the throw. TapMiddle still
    // returns normally, as the error does not leave the router.
    button.OnClick.Add([] { throw std::runtime_error("a faulty listener"); });
    expectedErrors = 1;
    EXPECT_EQ(TapMiddle(), "click ");

    // Releasing from within the drag's own start ends it at once: "up end " follows and the move
    // to the middle reports no drag.
    area.DragBegan.Add([this] { router.ReleaseAll(); });
    router.Press(0, Aside);
    router.Move(0, Middle);
    EXPECT_EQ(std::exchange(log, ""), "down begin up end ");

    // The held button is gone before the pointer moves on. Neither the move nor the release may be
    // handed to the area behind it instead.
    router.Press(0, Middle);
    button.Object().Destroy();
    RunFrames(1);
    router.Move(0, Aside);
    router.Release(0, Middle);
    EXPECT_EQ(log, "");
}

TEST_F(PointerRouterTest, AButtonReactsToAPressWhileTheGameStandsStill) {
    // Stops scaled time, so the button's press animation can only advance on a clock that ignores
    // the scale.
    Time::SetScale(0);
    router.Press(0, Middle);
    RunSeconds(0.2f);
    EXPECT_LT(button.PressScale(), 0.95f);

    router.Release(0, Middle);
    RunSeconds(0.3f);
    EXPECT_EQ(button.PressScale(), 1);
    EXPECT_EQ(log, "click ");
}

TEST_F(PointerRouterTest, OnlyAnInteractableSliderFollowsThePointer) {
    // A slider is not interactable until told so, and then lets the tap through to the button it
    // covers.
    auto& slider = Add<Slider>(canvas, {.Size = {400, 40}});
    EXPECT_EQ(TapMiddle(), "click ");

    slider.Interactable = true;
    // The slider is 400 wide around x 540 and so begins at 340. The press at 640 gives (640 - 340)
    // / 400 = 0.75, and the later move to x 100 is held at 0.
    router.Press(0, Middle + Vec2(100, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    router.Move(0, Aside);
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace Cinder
