/*
 * Plays the seven-day reward calendar through restarts at chosen times and checks what a claim
 * pays. The tests compose a scene with the system and its screen, move the clock, restart, and
 * then look at the panel, the wallet and the boosters. Progress has to come from stored data,
 * because the game ends between claims. `screen` and `hint` are set while the scene is composed,
 * so StartCalendar() must come first.
 */
#include "Content/Interface/RewardScreens.h"
#include "Content/Rewards/RewardsTest.h"
#include "Scripts/Systems/Game/Rewards/DailyRewardSystem.h"

namespace Cinder {
namespace {

using namespace std::chrono_literals;

class DailyRewardTest : public RewardsTest {
protected:
    void StartCalendar() {
        StartRewards([this] {
            auto& system = AddSystem<DailyRewardSystem>();
            system._sevenDayBooster = {GameBoosterID::Endless_Stock, 3600};
            system._moveTutorialContent = hint = TheScene().Create("Hint");
            screen = BuildDailyCalendar(system._sevenDayBooster);
        });
    }

    void RestartAt(DateTime time) {
        clock->Set(time);
        KillAndRestartGame();
    }

    bool IsOffered() const { return screen->PanelParent->IsActiveInScene(); }

    /// Returns the money that it brought.
    int Claim() {
        const int before = Money();
        // The panel gets time to open before the tap. With nothing on offer the tap brings no
        // money, so the result is 0.
        RunSeconds(0.3f);
        Tap(*screen->ClaimButton);
        return Money() - before;
    }

    /// A letter a day: received, next, or ahead.
    std::string Marks() const {
        std::string marks;
        for (const DailyRewardItemUI& item : screen->DailyRewardItems) {
            if (item.ReceivedItem->IsActive()) marks += 'r';
            if (item.GoldFrame->IsActive()) marks += 'N';
            if (item.DarkPanel->IsActive()) marks += 'a';
        }
        return marks;
    }

    Ref<DailyRewardUIScreen> screen;
    Ref<SceneObject> hint;
};

TEST_F(DailyRewardTest, SevenDaysPayInOrderThroughKillsAndTheLastBoosterRunsOnRealTime) {
    StartCalendar();
    DateTime day = StartTime;
    for (const int money : {250, 750, 1500, 1750, 2500, 10000, 0}) {
        RestartAt(day += 24h);
        ASSERT_TRUE(IsOffered());
        EXPECT_FALSE(hint->IsActive());
        EXPECT_EQ(Claim(), money);
        EXPECT_FALSE(IsOffered());
    }
    // The six sums make 16,750; the other 150 was in the wallet from the start. The seventh day
    // pays the booster instead of money.
    EXPECT_EQ(Money(), 16'900);
    EXPECT_EQ(Boosters().TryGetAcitveBooster(GameBoosterID::Endless_Stock)->Duration, 3600);

    RestartAt(day + 30min);
    EXPECT_EQ(Boosters().TryGetAcitveBooster(GameBoosterID::Endless_Stock)->Duration, 1800);

    RestartAt(day + 48h);
    EXPECT_TRUE(Boosters().ActiveGameBoosters().empty());
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(hint->IsActive());
}

TEST_F(DailyRewardTest, OneClaimIsDueOnAnyLaterCalendarDay) {
    const DateTime midnight = StartOfDay(StartTime);
    // Calendar days count, not spans of 24 hours: 23:59 and 00:01 both pay, two minutes apart. A
    // clock set back pays nothing, and after several missed days just one claim, the third, is
    // due.
    const std::pair<DateTime, int> claims[] = {
        {midnight + 23h + 59min, 250}, {midnight + 23h + 59min + 30s, 0},
        {midnight + 24h + 1min, 750},  {midnight - 100h, 0},
        {midnight + 30h, 0},           {midnight + 5 * 24h, 1500},
        {midnight + 5 * 24h + 1h, 0},
    };
    StartCalendar();
    for (const auto& [time, money] : claims) {
        RestartAt(time);
        EXPECT_EQ(IsOffered(), money > 0);
        EXPECT_EQ(Claim(), money);
    }
    EXPECT_EQ(Marks(), "rrrNaaa");
}

TEST_F(DailyRewardTest, WaitsForAStartAfterTheTutorialAndSurvivesDamagedValues) {
    StoreSave([](Tornel::PlayerData&) {});
    // A negative count and dates that cannot be read must act like a new calendar, so the first
    // claim below brings the 250 of day one.
    Preferences().SetInt("ReceivedRewardsCount", -4);
    Preferences().SetString("DailyRewardLastDate", "yesterday");
    Preferences().SetString("WaterBoosterReceiveDateSaveKey", "{}");
    StartCalendar();
    Saved().TutorialData.CompleteTutorial();
    Tornel::Bootstrap::SaveGame();
    EXPECT_FALSE(IsOffered());

    RestartGame();
    EXPECT_EQ(Claim(), 250);

    // A count beyond the seven days means a finished calendar, so nothing is offered although a
    // new day has come.
    Preferences().SetInt("ReceivedRewardsCount", 99);
    clock->Advance(24h);
    RestartGame();
    EXPECT_FALSE(IsOffered());
}

}  // namespace
}  // namespace Cinder
