/*
 * Checks the rewards offered for ads: the panel shown when a zone is completed, the money offer at
 * a spot in the world, and the offer of a whole zone. The tests press buttons, watch or skip the
 * scripted ad, and compare the wallet and the stored counters. Much of it guards against paying
 * twice, after repeated presses, an ad that no offer asked for, or a restart. Ads need
 * AdPreloadSeconds of running time before an offer can use them.
 */
#include "Content/Interface/RewardScreens.h"
#include "Content/Interface/ServiceScreens.h"
#include "Content/Rewards/RewardsTest.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Slider.h"
#include "RateUsController.h"
#include "RateUsSystem.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Systems/Game/Rewards/RewardMoneyReceiveSystem.h"
#include "Scripts/Systems/Game/Zones/GameZoneHandleSystem.h"
#include "Support/LogCapture.h"

namespace Cinder {
namespace {

class CompleteZoneTest : public RewardsTest {
protected:
    CompleteZoneTest() {
        StartRewards([this] {
            AddSystem<RateUsSystem>()._firstTimeShowRateUS = 0;
            panel = BuildCompleteZonePanel();
            panel->_defaultCoins = 100;
            panel->_rateUsController = BuildRatingDialog();
        });
        RunSeconds(AdPreloadSeconds);
    }

    void Show() {
        // Remembered for each showing, so Paid() covers the current zone alone, and still does
        // after a restart.
        moneyAtShow = Money();
        panel->ShowPanel();
        RunSeconds(1.6f);
    }

    int Paid() const { return Money() - moneyAtShow; }
    static int ZonesCounted() { return Preferences().GetInt("CURRENT_ZONE_VALUE_KEY"); }

    /// The caption of the band that the pointer stands over.
    std::string BandUnderPointer() const {
        const float x = panel->_rewardSlider->Handle->Position().x;
        for (const Label* label : panel->_rewardSlider->Object().FindAllBelow<Label>()) {
            // The label's own height is used for the point, so only the pointer's horizontal place
            // decides. A pointer between or beside the captions gives an empty text.
            if (label->Rect().Contains({x, label->Position().y})) return label->Text();
        }
        return "";
    }

    Ref<CompleteZoneUIScreen> panel;
    int moneyAtShow = 0;
};

TEST_F(CompleteZoneTest, AnAdPaysTheBandThatThePointerWasStoppedOver) {
    for (const auto& [from, multiplier] : {std::pair{0.0f, 2}, {0.13f, 3}, {0.35f, 5}, {0.71f, 3}, {0.92f, 2}}) {
        Show();
        // Accepts values from 0.01 to 0.07 above `from`, a narrow stretch just inside the lower
        // edge of a band. For 0.35 that is 0.36 to 0.42, where the pointer must stand on ×5 and
        // the pay is 500.
        const auto isNear = [&, from = from] { return std::abs(panel->_rewardSlider->Value() - from - 0.04f) < 0.03f; };
        ASSERT_TRUE(RunUntil(isNear));
        // The click is raised directly instead of by a touch, so that the pointer has no time to
        // move on from the value just found.
        panel->_rewardButton->OnClick.Raise();
        WatchAd();
        EXPECT_EQ(BandUnderPointer(), fmt::format("×{}", multiplier));
        RunSeconds(0.2f);
        EXPECT_EQ(Paid(), 100 * multiplier);
        EXPECT_FALSE(panel->IsShowing());
    }
    EXPECT_EQ(ZonesCounted(), 5);
    EXPECT_FALSE(panel->_rateUsController->_rateUsPanel->IsActive());
}

TEST_F(CompleteZoneTest, NextPaysThePlainRewardAndAsksForRatingsOnTheWay) {
    const LogCapture log;
    for (int zone = 1; zone <= 5; ++zone) {
        Show();
        Tap(*panel->_interButton);
        RunSeconds(0.5f);
        EXPECT_EQ(Paid(), 100);
        // The log is counted from the start of the test, so the one line written at zone 3 still
        // gives 1 at zones 4 and 5. The dialog is a separate step that opens at zone 5.
        EXPECT_EQ(log.Count("Show Rate Us"), zone >= 3 ? 1 : 0);
        EXPECT_EQ(panel->_rateUsController->_rateUsPanel->IsActive(), zone == 5);
    }
}

TEST_F(CompleteZoneTest, AZoneIsPaidAndCountedOnceHoweverThePanelIsPressed) {
    Show();
    for (int skipped = 0; skipped < 2; ++skipped) {
        Tap(*panel->_rewardButton);
        SkipAd();
    }
    Tap(*panel->_interButton);
    // The zone has been paid by now, so a reward that arrives late must find nothing left to pay.
    WatchAnotherAd();
    RunSeconds(1);
    EXPECT_EQ(Paid(), 100);
    EXPECT_EQ(ZonesCounted(), 1);

    Show();
    Tap(*panel->_rewardButton);
    // Read before the ad is watched, since this caption is the amount that the player was
    // promised. The press on the other button afterwards must add nothing to it.
    const int offered = std::stoi(panel->_rewardMoneyCount->Text());
    WatchAd();
    Tap(*panel->_interButton);
    RunSeconds(1);
    EXPECT_EQ(Paid(), offered);
    EXPECT_EQ(ZonesCounted(), 2);
}

TEST_F(CompleteZoneTest, AGameEndedBeforeItPaysIsPaidThePlainRewardOnceAtTheNextStart) {
    const struct {
        std::string_view Before;
        std::function<void()> Play;
        // False where the money is already paid before the kill, so that the next start has
        // nothing to make up for.
        bool PaidAtStart;
    } cases[] = {
        {"the panel waits", [] {}, true},
        {"an ad that does not pay",
         [this] {
             Tap(*panel->_rewardButton);
             SkipAd();
         },
         true},
        {"an ad that paid, with the panel still closing",
         [this] {
             Tap(*panel->_rewardButton);
             // The ad was watched to its end, yet the kill comes before the panel pays, so the
             // next start pays the plain 100 and not a multiple.
             WatchAd();
         },
         true},
        {"next", [this] { Tap(*panel->_interButton); }, false},
    };
    int zones = 0;
    for (const auto& [before, play, paidAtStart] : cases) {
        SCOPED_TRACE(before);
        Show();
        play();
        RunFrames(1);
        const int shows = Preferences().GetInt("WinPanelShow");
        ++zones;
        // The first start may pay what is owed; the second must find the debt settled and leave
        // money and counters as they are.
        for (int start = 0; start < 2; ++start) {
            KillAndRestartGame();
            // Movers present right after a start are taken as the sign that a payment is under
            // way.
            EXPECT_EQ(!TheScene().FindAll<TransformKinematicMover>().empty(), paidAtStart && start == 0);
            RunSeconds(AdPreloadSeconds);
            EXPECT_EQ(Paid(), 100);
            EXPECT_EQ(ZonesCounted(), zones);
            EXPECT_EQ(Preferences().GetInt("WinPanelShow"), shows);
            EXPECT_FALSE(panel->IsShowing());
        }
    }
}

TEST_F(CompleteZoneTest, HiddenDuringItsEntranceItLeavesNothingToPress) {
    panel->ShowPanel();
    RunSeconds(0.2f);
    // The entrance is cut off at 0.2 s. If its animation went on, the buttons would grow back and
    // could be pressed, so the test waits 2 s and expects a scale of zero.
    panel->HidePanel();
    RunSeconds(2);
    Tap(*panel->_rewardButton);
    Tap(*panel->_interButton);
    RunSeconds(1);
    EXPECT_TRUE(ads->Shown.empty());
    EXPECT_EQ(ZonesCounted(), 0);
    EXPECT_EQ(panel->_rewardButton->Object().LocalScale(), Vec3(0));
}

class OffersTest : public RewardsTest {
protected:
    static constexpr Vec3 spot{10, 0, 0};

    void StartMoneyOffer() {
        StartRewards([this] {
            SceneObject& volume = TheScene().Create("Spot", spot);
            volume.Add<BoxCollider>().IsTrigger = true;
            volume.Add<GameZoneBoundsComponent>().GameZoneID = GameZoneID::Reward_Ad_Zone;
            AddSystem<GameZoneHandleSystem>();
            system = AddSystem<RewardMoneyReceiveSystem>();
            system->peopleObject = TheScene().Create("People");
            system->moneyRewardRange = {1000, 9000};
            system->rewardsData = std::make_shared<RewardsData>();
        });
    }

    /// Returns the amount on offer, if there is one.
    std::string Visit() {
        // The body goes to the origin first, because only a body that was outside can enter the
        // volume at the spot again.
        for (const Vec3& position : {Vec3(), spot}) {
            Controls().CurrentPlayer()->SetPosition(position);
            RunSeconds(0.3f);
        }
        return IsShown(*Offers().Button) ? Offers().RewardText->Text() : "";
    }

    Ref<RewardMoneyReceiveSystem> system;
};

TEST_F(OffersTest, TheMoneyOfferKeepsItsAmountPaysOnceAndThenWaits) {
    StartMoneyOffer();
    EXPECT_EQ(Visit(), "") << "before an ad is loaded";
    RunSeconds(AdPreloadSeconds);
    const std::string amount = Visit();
    // This also stops the test on an empty text, which std::stoi below would throw on.
    ASSERT_TRUE(amount.ends_with('0')) << amount;

    Tap(*Offers().Button);
    SkipAd();
    EXPECT_EQ(Visit(), amount);
    Tap(*Offers().Button);
    WatchAd();
    EXPECT_EQ(Money(), 150 + std::stoi(amount));
    EXPECT_FALSE(system->IsOpen());

    EXPECT_EQ(Visit(), "");
    EXPECT_EQ(Offers().TimeText->Text(), "02:29");
    // The 02:29 on the timer is 2 × 60 + 29 = 149 s, after which a visit must bring an offer
    // again.
    RunSeconds(149);
    EXPECT_NE(Visit(), "");
}

TEST_F(OffersTest, ThePeopleComeWithTheEndOfTheTutorial) {
    StoreSave([](Tornel::PlayerData&) {});
    StartMoneyOffer();
    Visit();
    EXPECT_FALSE(system->IsOpen() || system->peopleObject->IsActive());
    Saved().TutorialData.CompleteTutorial();
    // No frame runs after the tutorial ends, so both changes have to happen within that call.
    EXPECT_TRUE(system->IsOpen() && system->peopleObject->IsActive());
}

TEST_F(OffersTest, AZoneOfferIsGrantedOnceByTheAdThatPays) {
    StartRewards([] {});
    RunSeconds(AdPreloadSeconds);
    GetZoneByRewardWindow& offer = *Offers().GetZoneByRewardWindow;
    int grants = 0;
    offer.TryGetZone([&grants] { ++grants; });
    RunSeconds(0.3f);

    Tap(*offer.getZoneButton);
    SkipAd();
    EXPECT_EQ(grants, 0);
    Tap(*offer.getZoneButton);
    WatchAd();
    // The window's callback must be spent after the first paid ad, or this one would grant the
    // zone again.
    WatchAnotherAd();
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(offer.window->IsActive());
}

}  // namespace
}  // namespace Cinder
