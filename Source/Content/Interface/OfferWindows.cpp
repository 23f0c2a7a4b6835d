/*
 * Builds the screen of rewarded offers: sheets for boosters, money, the VIP zone and a new zone,
 * and a column of count-downs. AddSheet makes a hidden sheet with a close button, and the small
 * helpers fill it with a heading, a promise and a watch button at shared positions. The offer
 * functions then hand the parts to the component that runs the offer: the screen itself for money,
 * a window component for the others. BuildRewardedAdScreen creates the screen first, since the
 * rest is placed inside its content object.
 */
#include "Content/Interface/BoosterLook.h"
#include "Content/Interface/RewardScreens.h"
#include "Content/Interface/ScreenCanvas.h"
#include "Engine/UI/UiColumn.h"
#include "Scripts/Screens/RewardedAdScreen.h"

namespace Cinder {
namespace {

using namespace Kit;

// Every offer is a sheet that leaves the city above it to the joystick: a picture on the left, and beside it a few
// words over the button.
constexpr Vec2 sheetSize{960, 450};
// From the sheet's centre, the well of 300 around this point spans -435 to -135, and the text of
// 530 around textColumn spans -100 to 430, so picture and words stay apart.
constexpr Vec2 pictureCenter{-285, -28};
constexpr float textColumn = 165;
constexpr Layout textPlace = At({textColumn, 66}, {530, 130});
constexpr Layout buttonPlace = At({textColumn, -106}, {480, 156});

// Refers to objects that the scene holds; it just carries them from AddSheet to the offer being
// built.
struct Sheet {
    SceneObject& Root;
    Button& Close;
};

/// A hidden sheet, with the light that its picture stands in.
Sheet AddSheet(Parent parent, std::string name) {
    // Anchored to the bottom edge with its centre at 170 + 225 = 395, the sheet rests on the
    // banner strip and ends at 620, below SheetTop.
    SceneObject& sheet = AddPanel(parent, At(Anchors::Bottom, {0, BannerHeight + sheetSize.y / 2}, sheetSize)).Object();
    // AddPanel names the object after its sprite, so the sheet gets its own name here.
    sheet.Name = std::move(name);
    sheet.SetActive(false);
    PopIn(sheet);
    AddIcon(sheet, "Well", At(pictureCenter, Vec2(300)));
    Spin(AddIcon(sheet, "Rays", At(pictureCenter, Vec2(330)), Colors::White));
    return {sheet, AddCloseButton(sheet)};
}

// Works on a sheet or on a group that fills one, as the positions are the same in both. The icon
// must come after the well and the rays of AddSheet to be drawn over them.
void AddHeading(Parent sheet, std::string_view title, std::string_view icon) {
    AddLabel(AddIcon(sheet, "Ribbon", At(Anchors::Top, {0, -4}, {660, 120})),
             {.Text = title, .Place = At({0, 6}, {540, 84}), .Size = 58});
    Pulse(AddIcon(sheet, icon, At(pictureCenter, Vec2(220))), 0.04f);
}

void AddPromise(Parent sheet, std::string_view text, const Layout& place = textPlace) {
    AddLabel(sheet, {.Text = text, .Place = place, .Size = 46, .Font = Fonts::Dark(), .Wraps = true});
}

TextButton AddWatchButton(Parent sheet, std::string_view text) {
    return AddButton(
        sheet, {.Name = "Watch", .Text = text, .Icon = "Video", .Color = ButtonColor::Purple, .Place = buttonPlace});
}

/// Stands where the button would, while there is nothing to press.
Image& AddWaitingPlate(Parent sheet) {
    Image& plate = AddIcon(sheet, "Well", buttonPlace);
    AddIcon(plate, "Clock", At(Anchors::Left, {84, -2}, Vec2(96)));
    return plate;
}

void AddMoneyOffer(RewardedAdScreen& screen) {
    const Sheet sheet = AddSheet(*screen.screen, "MoneyOffer");
    AddHeading(sheet.Root, "REWARD", "CoinPile");
    AddPromise(sheet.Root, "THE TOWN SAYS THANKS");
    // The plate and the button take the same place. Both are left active here and handed to the
    // screen as InactiveButton and Button.
    const Image& waiting = AddWaitingPlate(sheet.Root);
    const TextButton take = AddWatchButton(sheet.Root, "");

    screen.RewardPanel = sheet.Root;
    screen.CloseButton = sheet.Close;
    screen.Button = take.Button;
    screen.RewardText = take.Text;
    screen.RewardText->Size = 76;
    screen.RewardText->SetFont(Fonts::Gold());
    screen.InactiveButton = waiting.Object();
    // A child of the plate, so the time appears and disappears with it.
    screen.TimeText = AddLabel(waiting, {.Place = At({46, 0}, {300, 100}), .Size = 72});
}

GameBoostersReceiveWindow& AddBoosterOffer(Parent parent) {
    const Sheet sheet = AddSheet(parent, "BoosterOffer");
    auto& window = sheet.Root.Add<GameBoostersReceiveWindow>();
    for (const GameBoosterID id : ValuesOf<GameBoosterID>()) {
        // Each booster has its own heading and promise in a group that fills the sheet, while the
        // button and the close button are shared. The groups are left active; BoosterWindows pairs
        // them with their ids so that one can be picked.
        SceneObject& part = AddGroup(sheet.Root, std::string(NameOf(id)));
        AddHeading(part, LookOf(id).Title, LookOf(id).Icon);
        AddPromise(part, LookOf(id).Promise);
        window.BoosterWindows.push_back({id, part});
    }
    const TextButton watch = AddWatchButton(sheet.Root, "GET");
    window.RewardButton = watch.Button;
    window.TextTransform = watch.Text.Rect();
    window.CloseButton = sheet.Close;
    return window;
}

RewardZoneWindow& AddVipOffer(Parent parent) {
    const Sheet sheet = AddSheet(parent, "VipOffer");
    AddHeading(sheet.Root, "VIP ZONE", "Crown");
    // Higher and flatter than textPlace, covering 70 to 134, to leave room below for the row with
    // the clock and the timer, which reaches up to 68.
    AddPromise(sheet.Root, "BOOSTERS INSIDE", At({textColumn, 102}, {500, 64}));
    AddIcon(sheet.Root, "Clock", At({textColumn - 110, 28}, Vec2(72)));
    // Lies where the button goes but 6 units smaller on every side. The button is added later and
    // covers it, so this text is seen when the button is hidden.
    AddLabel(AddIcon(sheet.Root, "Well", At(buttonPlace.Offset, buttonPlace.Size - Vec2(12))),
             {.Text = "COME BACK LATER", .Place = FillParent(24), .Size = 44, .Font = Fonts::Dark(), .Wraps = true});

    auto& window = sheet.Root.Add<RewardZoneWindow>();
    window.TimerText =
        AddLabel(sheet.Root, {.Place = At({textColumn + 40, 30}, {210, 76}), .Size = 60, .Font = Fonts::Gold()});
    window.GetZoneButton = AddWatchButton(sheet.Root, "OPEN").Button;
    window.CloseButton = sheet.Close;
    return window;
}

GetZoneByRewardWindow& AddZoneOffer(RewardedAdScreen& screen) {
    SceneObject& holder = AddGroup(*screen.screen, "GetZone");
    const Sheet sheet = AddSheet(holder, "ZoneOffer");
    AddHeading(sheet.Root, "NEW ZONE", "Lock");
    AddPromise(sheet.Root, "OPEN IT RIGHT NOW");

    // The window component sits on the holder, which stays active, and not on the sheet, which
    // starts hidden. The booster and VIP windows sit on their sheets instead.
    auto& window = holder.Add<GetZoneByRewardWindow>();
    window.window = sheet.Root;
    window.getZoneButton = AddWatchButton(sheet.Root, "OPEN").Button;
    window.closeButton = sheet.Close;
    window.rewardedAdScreen = screen;
    return window;
}

/// Returns the label; its parent is the hidden row.
Label& AddCountdown(Parent column, std::string_view icon) {
    Image& plate = AddIcon(column, "Plate", {.Size = {228, 66}});
    plate.Object().SetActive(false);
    PopIn(plate);
    // The badge is taller than the plate and sticks out to its left: it ends 50 units left of the
    // plate's centre, and the time begins at 48.
    AddIcon(AddIcon(plate, "Badge", At(Anchors::Left, {18, 0}, Vec2(92))), icon, FillParent(13));
    return AddLabel(plate, {.Place = At({28, 1}, {152, 56}), .Size = 40});
}

void AddCountdowns(RewardedAdScreen& screen) {
    constexpr float rowPitch = 100;
    SceneObject& column = AddGroup(*screen.screen, "Countdowns", At(Anchors::TopLeft, {158, -TopBarHeight - 36}, {}));
    column.Add<UiColumn>(rowPitch);

    Label& vip = AddCountdown(column, "Crown");
    // The component goes on the row, the label's direct parent. A group put between plate and
    // label would make this, and the booster rows below, pick the wrong object.
    screen.VipZoneTimerWindow = vip.Object().Parent()->Add<VipZoneTimerWindow>();
    screen.VipZoneTimerWindow->TimerText = vip;

    screen.GameBoostersTimersWindow = column.Add<GameBoostersTimersWindow>();
    // Rows are added in the order of the ids, after the VIP row.
    for (const GameBoosterID id : ValuesOf<GameBoosterID>()) {
        Label& time = AddCountdown(column, LookOf(id).Icon);
        screen.GameBoostersTimersWindow->boosterImagesTimers.push_back({id, time, time.Object().Parent()});
    }
}

}  // namespace

RewardedAdScreen& BuildRewardedAdScreen() {
    // Under the shops' sheets, which the player has walked up to on purpose; a pickup may lie anywhere.
    auto& screen = AddScreen<RewardedAdScreen>(Depth::Sheets - 1);
    // Added before the offers on the same canvas, so an open sheet is drawn over the count-downs.
    AddCountdowns(screen);
    screen.GameBoosterReceiveWindow = AddBoosterOffer(*screen.screen);
    AddMoneyOffer(screen);
    screen.RewardZoneWindow = AddVipOffer(*screen.screen);
    screen.GetZoneByRewardWindow = AddZoneOffer(screen);
    return screen;
}

}  // namespace Cinder
