/*
 * Builds the daily reward dialog as a grid of cards, one for each day of money, above a wide card
 * for the booster of the last day. Each helper draws its reward on a card and returns that card's
 * overlays and gold frame, which the screen receives in the order of the days. The dialog starts
 * inactive.
 */
#include <fmt/format.h>

#include "Content/Interface/BoosterLook.h"
#include "Content/Interface/RewardScreens.h"
#include "Content/Interface/ScreenCanvas.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Scripts/Systems/Game/Rewards/DailyRewardSystem.h"

namespace Cinder {
namespace {

using namespace Kit;

constexpr int columns = 3;
constexpr Vec2 cardSize{276, 320};
// Exceeds the card size by 18 both ways, which is the gap between neighbouring cards.
constexpr Vec2 cardPitch{294, 338};
constexpr float firstRow = 410;

struct DayCard {
    SceneObject& Face;  ///< Where the reward is drawn.
    DailyRewardItemUI Marks;
};

DayCard AddDayCard(Parent panel, int day, const Layout& place) {
    const Image& card = AddIcon(panel, "Card", place);
    const Image& gold = AddIcon(card, "CardGold", FillParent(-6));
    Spin(AddIcon(gold, "Rays", At({0, -4}, Vec2(250))));

    // The face is added before the two tinted overlays, so whatever the callers put on it later
    // still lies beneath them.
    SceneObject& face = AddGroup(card, "Face");
    AddLabel(face, {.Text = fmt::format("DAY {}", day),
                    .Place = At(Anchors::Top, {0, -46}, {230, 60}),
                    .Size = 42,
                    .Font = Fonts::Dark()});

    const Image& ahead = AddIcon(card, "Rounded", FillParent(2), Color(Vec3(Colors::Ink), 0.16f));
    const Image& received = AddIcon(card, "Rounded", FillParent(2), Rgb(0xc6f0ae, 0.72f));
    AddIcon(received, "Check", {.Size = Vec2(160)});
    return {face, {.ReceivedItem = received.Object(), .DarkPanel = ahead.Object(), .GoldFrame = gold.Object()}};
}

DailyRewardItemUI AddMoneyDay(Parent panel, int index, int money) {
    // Days fill the rows from left to right, with the middle column at x = 0: index 5 is cell (1,
    // -1), so its card stands at (294, 410 - 338) = (294, 72).
    const Vec2 cell(index % columns - 1, -(index / columns));
    const DayCard card = AddDayCard(panel, index + 1, At(Vec2(0, firstRow) + cell * cardPitch, cardSize));
    // The icon grows by 8 with each day, from 124 on the first.
    const float iconSize = 124 + 8 * static_cast<float>(index);
    AddIcon(card.Face, index < 2 ? "Coin" : "CoinPile", At({0, 4}, Vec2(iconSize)));
    AddLabel(card.Face, {.Text = std::to_string(money),
                         .Place = At(Anchors::Bottom, {0, 56}, {240, 76}),
                         .Size = 58,
                         .Font = Fonts::Gold()});
    return card.Marks;
}

DailyRewardItemUI AddBoosterDay(Parent panel, const GameBooster& booster) {
    // Spans the three columns: 2 * 294 + 276 = 864. Its top edge, at -106, is 18 below the second
    // row's bottom edge, so the money days have room for two rows, or six cards.
    const Layout place = At({0, -244}, {2 * cardPitch.x + cardSize.x, 276});
    const DayCard card = AddDayCard(panel, DailyRewardSystem::DayCount, place);
    const BoosterLook look = LookOf(booster.GameBoosterID);
    AddIcon(card.Face, "Gift", At({-320, 0}, Vec2(170)));
    AddIcon(card.Face, look.Icon, At({320, 0}, Vec2(170)));
    AddLabel(card.Face,
             {.Text = look.Title, .Place = At({0, 12}, {450, 84}), .Size = 54, .Font = Fonts::Outlined(Colors::Water)});
    AddLabel(card.Face,
             {.Text = TimingExtensions::SecsToMins(booster.Duration, true), .Place = At({0, -66}, {400, 70})});
    return card.Marks;
}

}  // namespace

DailyRewardUIScreen& BuildDailyCalendar(const GameBooster& lastDayBooster) {
    auto& screen = AddScreen<DailyRewardUIScreen>(Depth::Dialogs);
    const Dialog dialog =
        AddDialog(*screen.screen, {.Name = "DailyReward", .Title = "DAILY REWARD", .Size = {980, 1340}});
    dialog.Root.SetActive(false);
    screen.PanelParent = dialog.Root;
    screen.CloseButton = dialog.Close;

    // The list's order carries the meaning: the item at index 0 belongs to day 1, and the
    // booster's item is pushed after the money days.
    for (int index = 0; const int money : DailyRewardSystem::DailyMoney) {
        screen.DailyRewardItems.push_back(AddMoneyDay(dialog.Panel, index++, money));
    }
    screen.DailyRewardItems.push_back(AddBoosterDay(dialog.Panel, lastDayBooster));
    screen.ClaimButton =
        AddButton(dialog.Panel, {.Name = "Claim", .Text = "CLAIM", .Place = At({0, -515}, {560, 170}), .TextSize = 76})
            .Button;
    return screen;
}

}  // namespace Cinder
