
/*
 * Runs a whole town and opens its locked zones by purchase, by progress and by rewarded ad, then
 * checks the money, icons, doors, camera and saved state. StartTown has to come first in each
 * test, because it creates the zones, screens and systems that the fixture's members refer to.
 * From there a test taps a lock or calls the unlock system, lets game time pass, and looks at the
 * result. Many waits come in pairs that end just before and just after an expected moment, so
 * changing a game duration means changing both halves.
 */
#include "Engine/UI/Label.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/RunningPeopleComponent.h"
#include "Scripts/Screens/CoinsAnimationUIScreen.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Scripts/TinyTownTest.h"
#include "Services/ReadyAds.h"

namespace Cinder {
namespace {

using enum CurrentControl;

// The balance a new save is expected to hold. The tests compare against it without setting it, so
// it has to match what the game grants.
constexpr int startMoney = 150;

class ZoneUnlockingTest : public TinyTownTest {
protected:
    // Raises the click event directly, so the check for an active button has to come first to show
    // that a player could reach it. It returns with the ad still on show, and the caller ends it
    // with Watch or CloseEarly.
    void AskForAd(const Button& button) {
        ASSERT_TRUE(button.Object().IsActiveInScene());
        button.OnClick.Raise();
        ASSERT_TRUE(RunUntil([&] { return ads->IsShowing(); }));
    }

    // The wait gives an ad time to load before the tap; without it the offer appears with its
    // button hidden. On return the zone is open and its time is already running.
    void OpenVipZone() {
        RunSeconds(AdPreloadSeconds);
        TapLock(*vip);
        AskForAd(*offers->RewardZoneWindow->GetZoneButton);
        ads->Watch();
        ASSERT_TRUE(RunUntil([&] { return vip->Unlocked; }, 1));
    }
};

TEST_F(ZoneUnlockingTest, ABoughtZoneOpensWhenItsCoinsHaveLanded) {
    StartTown();
    RunFrames(2);
    const Ref<SceneObject> scenery = market->TargetScalingZones[0];
    // Kept as a Ref so that it can be tested after the purchase: it reads as false once the icon
    // and its label are destroyed.
    const Ref<Label> price = Unlocker().FindIcon(*market)->ZonePriceText;
    int announcements = 0;
    Saved().UnlockedZonesData.OnZoneAdd.Add([&] { ++announcements; });
    EXPECT_FALSE(scenery->IsActive());
    EXPECT_EQ(price->Text(), "100");

    // The second tap arrives while the first one's coins are flying and must not charge again: 150
    // - 100 leaves 50, not a second deduction. The label counts down with the landing coins, while
    // the zone stays shut.
    TapLock(*market);
    TapLock(*market);
    EXPECT_EQ(Saved().Wallet.Money(), startMoney - MarketPrice);
    RunSeconds(1.5f);
    EXPECT_FALSE(market->Unlocked);
    EXPECT_EQ(announcements, 0);
    EXPECT_LT(std::stoi(price->Text()), 80);

    RunSeconds(2.5f);
    EXPECT_TRUE(market->Unlocked);
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(Input().InputLocked()) << "a purchase has no camera tour";
    EXPECT_FALSE(price || market->ZoneLockObjectsParent);
    EXPECT_TRUE(scenery->IsActive() && IsNear(scenery->LocalScale(), Vec3(1)));
    // BuildCity gives this door a turn of 90, which takes its forward axis to the right.
    EXPECT_TRUE(IsNear(market->Object().Child("Door").Forward(), Axis::Right));
    EXPECT_TRUE(market->AttachedFireZones[0]->ZoneEnable());

    // The market stands at x = 40 and the crowd's target is near x = 0, so an x below 39 shows
    // that this person has set off. Later the Ref turns false, because the runner is removed.
    const Ref<RunningPeopleComponent> runaway = TheScene().Find<RunningPeopleComponent>();
    EXPECT_LT(runaway->Position().x, 39);
    RunSeconds(40);
    EXPECT_FALSE(runaway);
}

TEST_F(ZoneUnlockingTest, ALockIconFadesOutUnderTheInterfaceAlongTheEdgesAndOffTheSides) {
    StartTown();
    Unlocker().iconClearStrips = {170, 190};
    const LockedZoneUI& icon = *Unlocker().FindIcon(*market);
    // Shrinks the wide extent that BuildCity sets, so that each case places a small spot and not a
    // broad area.
    market->ScalerObject->SetLocalScale(Vec3(1));

    // Where the zone lies from the body, and how much of its icon is seen there.
    const struct {
        // Ground coordinates: the second number becomes z, not height.
        Vec2 Place;
        float Least, Most;
    } cases[] = {{{0, -60}, 0, 0}, {{0, -40}, 1, 1}, {{0, 0}, 1, 1},   {{0, 60}, 1, 1}, {{0, 80}, 0.1f, 0.9f},
                 {{0, 100}, 0, 0}, {{40, 0}, 0, 0},  {{-40, 0}, 0, 0}, {{10, 0}, 1, 1}, {{0, 0}, 1, 1}};
    // One icon goes through the cases in order, and the last two check that it comes back after
    // fading out at the sides. The three seconds let each fade settle.
    for (const auto& [place, least, most] : cases) {
        market->ScalerObject->SetPosition({place.x, 0, place.y});
        RunSeconds(3);
        EXPECT_GE(icon.Fade->Alpha, least) << place.x << ", " << place.y;
        EXPECT_LE(icon.Fade->Alpha, most) << place.x << ", " << place.y;
    }
}

TEST_F(ZoneUnlockingTest, NothingIsChargedFromTooFarOrWithoutTheMoney) {
    StartTown();
    GoTo({-21, 0, -15});
    TapLock(*market);
    EXPECT_EQ(Saved().Wallet.Money(), startMoney);
    GoTo({0, 0, 0});
    // Spends 150 - 100 + 1 = 51, which leaves 99, one short of the price. The body is back in
    // range by now, so money is the one obstacle.
    Saved().Wallet.TryMakePurchase(startMoney - MarketPrice + 1);
    TapLock(*market);
    RunSeconds(7);
    EXPECT_EQ(Saved().Wallet.Money(), MarketPrice - 1);
    EXPECT_FALSE(market->Unlocked);
    EXPECT_EQ(Saved().UnlockedZonesData.UnlockedZonesCount(), 0);
}

TEST_F(ZoneUnlockingTest, AKillDuringTheCoinsLeavesTheMoneyOrTheZone) {
    StartTown();
    // Pausing makes the game save. Without that the kill loses the purchase, so the second pass
    // starts again from 150 and a shut zone; with it, 50 and an open zone come back. The order of
    // the two passes therefore matters.
    for (const bool savedMeanwhile : {false, true}) {
        TapLock(*market);
        if (savedMeanwhile) TheScene().SetPaused(true), TheScene().SetPaused(false);
        RunSeconds(1);
        KillAndRestartGame();
        EXPECT_EQ(market->Unlocked, savedMeanwhile);
        EXPECT_EQ(Saved().Wallet.Money(), savedMeanwhile ? startMoney - MarketPrice : startMoney);
    }
}

TEST_F(ZoneUnlockingTest, CoinsThatNeverArriveDoNotKeepAPaidZoneShut) {
    StartTown();
    TheScene().Find<CoinsAnimationUIScreen>()->Close();
    TapLock(*market);
    EXPECT_TRUE(RunUntil([&] { return market->Unlocked; }));
}

TEST_F(ZoneUnlockingTest, AZoneEarnedWhileCoinsFlyOpensWhenTheyHaveLanded) {
    StartTown();
    // Clearing the yard earns `row`, but its opening is held back while the market's coins fly.
    // `park` comes later in the list and stays shut.
    Clear(*yard);
    TapLock(*market);
    RunSeconds(1.5f);
    EXPECT_FALSE(market->Unlocked || row->Unlocked);
    RunSeconds(2.5f);
    EXPECT_TRUE(market->Unlocked && row->Unlocked);
    EXPECT_FALSE(park->Unlocked);
}

TEST_F(ZoneUnlockingTest, ABodyThatIsInsideAsAZoneOpensCanWorkAtOnce) {
    StartTown();
    // The body stands inside before the zone opens, so no later step across the border can start
    // the work; the opening itself has to.
    FaceFirstFire(*market->AttachedFireZones[0]);
    Unlocker().UnlockZoneDirectly(market.Get());
    RunFrames(2);
    EXPECT_TRUE(Registry().ExtinguishingInProgress());
}

TEST_F(ZoneUnlockingTest, ALateRewardForAZoneThatProgressHasOpenedDoesNothing) {
    StartTown();
    RunSeconds(AdPreloadSeconds);
    TapLock(*park);
    AskForAd(*offers->GetZoneByRewardWindow->getZoneButton);
    Unlocker().ForceUnlockingZone(*park, false, false);
    RunFrames(1);
    ads->Watch();
    RunSeconds(1);
    // The yard and the park count once each; a reward applied again would show up here.
    EXPECT_EQ(Registry().UnlockedFireZonesCount(), 2);
}

TEST_F(ZoneUnlockingTest, TheCameraShowsEachEarnedZoneAndThenGoesWhereItWasLastWanted) {
    StartTown();
    auto& camera = Tornel::Bootstrap::GetSystem<CameraMovementSystem>();
    CameraFollowProperties shop;
    shop._relativeOffcet = {0, 10, -5};

    Unlocker().ForceUnlockingZone(*market, false, true);
    RunSeconds(1);
    Unlocker().ForceUnlockingZone(*row, false, true);
    // `row` opened one second after `market`. At 3.9 seconds the camera still shows it and at 4.1
    // the input is free, so the tour is timed from the latest opening.
    RunSeconds(3.9f);
    EXPECT_TRUE(Input().InputLocked());
    EXPECT_EQ(camera.FollowProperties()->Target(), &row->Object());
    RunSeconds(0.2f);
    EXPECT_FALSE(Input().InputLocked());
    EXPECT_EQ(camera.FollowProperties(), &overview);

    Unlocker().ForceUnlockingZone(*park, false, true);
    // A request made during a tour does not move the camera at once; it is kept and applied when
    // the tour ends.
    camera.SetFollowProperties(shop);
    EXPECT_EQ(camera.FollowProperties()->Target(), &park->Object());
    RunSeconds(4.1f);
    EXPECT_EQ(camera.FollowProperties(), &shop);
}

TEST_F(ZoneUnlockingTest, TheVipZoneIsOfferedOnlyWithAnAdAndOpensOnlyWhenThatPays) {
    StartTown();
    const RewardZoneWindow& window = *offers->RewardZoneWindow;
    TapLock(*vip);
    EXPECT_EQ(window.TimerText->Text(), "00:30");
    EXPECT_FALSE(window.GetZoneButton->Object().IsActive());

    RunSeconds(AdPreloadSeconds);
    TapLock(*vip);
    AskForAd(*window.GetZoneButton);
    ads->CloseEarly();
    RunSeconds(1);
    EXPECT_FALSE(vip->Unlocked);

    OpenVipZone();
    EXPECT_FALSE(window.Object().IsActive());
    EXPECT_EQ(Shared().GameBoostersData.TryGetAcitveBooster(GameBoosterID::Endless_Stock)->Duration, VipTime);
    RunSeconds(10.5f);
    // 30 - 10.5 leaves about 19.5 seconds, and the label drops the fraction.
    EXPECT_EQ(offers->VipZoneTimerWindow->TimerText->Text(), "00:19");
    RestartGame();
    EXPECT_FALSE(vip->Unlocked);
}

TEST_F(ZoneUnlockingTest, VipFiresComeBackLaterAndNeverFillTheBar) {
    StartTown();
    OpenVipZone();
    const FireZone& fires = *vip->AttachedFireZones[0];
    PutOutOne(fires);
    EXPECT_EQ(Saved().ActualZoneExtinguishingProgress.CurrentProgress(), 0);
    // A fire returns about 12 seconds after it goes out: five of six burn at 11.9, and six again
    // at 12.1.
    RunSeconds(11.9f);
    EXPECT_EQ(Burning(fires), 5);
    RunSeconds(0.2f);
    EXPECT_EQ(Burning(fires), 6);
}

TEST_F(ZoneUnlockingTest, TheVipZoneLocksWithEveryoneOutsideAndNothingLeftOver) {
    StartTown();
    FireZone& fires = *vip->AttachedFireZones[0];
    int removals = 0;
    Registry().OnActiveFireZoneRemove.Add([&] { ++removals; });
    std::vector<int> listeners;
    for (int visit = 1; visit <= 2; ++visit) {
        OpenVipZone();
        Put(Car_Player, {-43, 0, 5});
        FaceFirstFire(fires);
        ASSERT_TRUE(RunUntil([&] { return !vip->Unlocked; }, VipTime));
        EXPECT_EQ(removals, visit);
        RunSeconds(1.1f);

        EXPECT_TRUE(IsNear(Controls().GetPlayer(Car_Player)->Position(), VipExit, 0.1f));
        EXPECT_TRUE(IsNear(Controls().CurrentPlayer()->Position(), VipExit + Vec3(1.5f, 0, 0), 0.1f));
        EXPECT_TRUE(IsNear(vip->Object().Child("Door").Forward(), Axis::Forward));
        EXPECT_FALSE(Registry().ExtinguishingInProgress() || fires.ZoneEnable());
        EXPECT_EQ(Burning(fires), 6);
        EXPECT_EQ(Registry().UnlockedFireZonesCount(), 1);
        EXPECT_FALSE(offers->VipZoneTimerWindow->Object().IsActive());
        EXPECT_TRUE(Unlocker().FindIcon(*vip)->Object().IsActive());
        // Handlers are counted after each visit. Equal sums show that locking removes what opening
        // added; a leftover handler would make the second sum larger.
        listeners.push_back(vip->OnZoneLock.Count() + fires.OnSourceLuquidate.Count() + fires.OnZoneLuquidate.Count() +
                            fires.FireSources[0]->OnLiquidate.Count());
    }
    EXPECT_EQ(listeners[0], listeners[1]);
}

}  // namespace
}  // namespace Cinder
