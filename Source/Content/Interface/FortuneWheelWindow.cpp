/*
 * Builds the lucky wheel's dialog and the separate button that opens it, and returns the screen
 * together with the label for extra spins. The segments are laid out from the prize table and
 * segment angle of FortuneWheelSystem, so a change there shows on the wheel without an edit here.
 */
#include "Content/Interface/BoosterLook.h"
#include "Content/Interface/RewardScreens.h"
#include "Content/Interface/ScreenCanvas.h"
#include "Scripts/Systems/Game/Rewards/FortuneWheelSystem.h"

namespace Cinder {
namespace {

using namespace Kit;

// Shared by the face and the rim, which keeps the two concentric.
constexpr Layout wheelPlace = At({0, 130}, Vec2(880));
constexpr Layout buttonPlace = At({0, -545}, {560, 170});

/// Draws a prize as it stands under the pointer; `segment` is at the wheel's hub.
void AddPrize(SceneObject& segment, const FortuneWheelSystem::Prize& prize) {
    // The segment is named after its prize; for money the name is the amount and doubles as the
    // label's text.
    if (const int* money = std::get_if<int>(&prize)) {
        segment.Name = std::to_string(*money);
        AddLabel(segment, {.Text = segment.Name, .Place = At({0, 316}, {200, 80}), .Size = 68});
        AddIcon(segment, "CoinPile", At({0, 218}, Vec2(116)));
    } else {
        segment.Name = NameOf(std::get<GameBoosterID>(prize));
        AddIcon(segment, LookOf(std::get<GameBoosterID>(prize)).Icon, At({0, 274}, Vec2(156)));
    }
}

SceneObject& AddWheel(Parent panel) {
    SceneObject& wheel = AddIcon(panel, "FortuneFace", wheelPlace).Object();
    for (float angle = 0; const auto& prize : FortuneWheelSystem::Prizes) {
        SceneObject& segment = AddGroup(wheel, "Segment", {});
        // A prize is placed as if at the top, and its segment is turned about the hub. The first
        // stays at 0 and the third gets -2 * SegmentAngle, so turning the wheel by +2 *
        // SegmentAngle brings the third under the pointer.
        segment.Turn({0, 0, -angle});
        AddPrize(segment, prize);
        angle += FortuneWheelSystem::SegmentAngle;
    }

    // The rim is the wheel's sibling, not its child, so the flame and the marker stay still while
    // the wheel turns. Being added later, it lies over the face.
    const Image& rim = AddIcon(panel, "FortuneRim", wheelPlace);
    AddIcon(rim, "Flame", {.Size = Vec2(104)});
    AddIcon(rim, "Marker", At(Anchors::Top, {0, -26}, Vec2(128)));
    return wheel;
}

Label& AddTimer(Parent panel) {
    Image& plate = AddIcon(panel, "Plate", At({0, -385}, {400, 92}));
    AddIcon(plate, "Clock", At(Anchors::Left, {34, 0}, Vec2(104)));
    return AddLabel(plate, {.Text = "00:00:00", .Place = At({36, 2}, {280, 80}), .Size = 58});
}

Button& AddOpenButton() {
    // A canvas of its own keeps the button independent of whether the dialog is active.
    const Canvas& buttons = Canvas::Create("WheelButton", {.SortOrder = Depth::SideButtons});
    return AddRoundButton(
        buttons, {.Name = "Wheel", .Icon = "Wheel", .Color = ButtonColor::Orange, .Place = At(SideButton::Wheel)});
}

}  // namespace

FortuneWheelParts BuildFortuneWheel() {
    auto& screen = AddScreen<FortuneWheelScreen>(Depth::Dialogs);
    const Dialog dialog =
        AddDialog(*screen.screen, {.Name = "FortuneWheel", .Title = "LUCKY WHEEL", .Size = {980, 1400}});
    screen.parent = dialog.Root;
    screen.closeButton = dialog.Close;
    screen.openButton = AddOpenButton();
    screen.wheel = AddWheel(dialog.Panel);
    screen._timer = AddTimer(dialog.Panel);
    screen._defaultColor = Colors::White;
    screen._readyColor = Colors::Green;

    screen.startButton =
        AddButton(dialog.Panel, {.Name = "Spin", .Text = "SPIN", .Place = buttonPlace, .TextSize = 76}).Button;
    // Takes the same place as the plain spin button and, being added later, lies over it if both
    // are active.
    screen.startFreeButton = AddButton(dialog.Panel, {.Name = "Watch",
                                                      .Text = "SPIN",
                                                      .Icon = "Video",
                                                      .Color = ButtonColor::Purple,
                                                      .Place = buttonPlace,
                                                      .TextSize = 76})
                                 .Button;
    // Its left edge, at 370 - 70 = 300, is 20 units clear of the button's right edge at 280.
    Label& extraSpins =
        AddLabel(dialog.Panel, {.Place = At({370, -540}, {140, 100}), .Size = 68, .Font = Fonts::Gold()});

    // Added last so that, once active, it lies over the dialog's other contents; alpha 0 keeps it
    // unseen.
    Image& blocker = AddBackdrop(dialog.Root);
    blocker.SetAlpha(0);
    blocker.Object().SetActive(false);
    screen.blockPanel = blocker.Object();
    return {screen, extraSpins};
}

}  // namespace Cinder
