/*
 * Follows booster pickups from their placing on the ground through the offer and its ad to the
 * effect, the timer and the end. StartPickups composes the systems, NextPickup waits for a pickup
 * to be placed, and Take walks onto it and accepts the offer. The tests rely on the rhythm of the
 * rotation, which places the first pickup after 5 seconds and an untaken one's successor 11
 * seconds later.
 */
#include <gmock/gmock.h>

#include "Content/Actors/Pickups.h"
#include "Content/Rewards/RewardsTest.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Components/BuildingTrigger.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Systems/Game/Bodies/HelicopterRewardSystem.h"
#include "Scripts/Systems/Game/Fire/ExtinguisherStockStateSystem.h"
#include "Support/LogCapture.h"

namespace Cinder {
namespace {

using enum GameBoosterID;
using testing::ElementsAre;

class BoostersTest : public RewardsTest {
protected:
    void StartPickups() {
        StartRewards([this] {
            AddSystem<ExtinguisherStockStateSystem>();
            AddSystem<HelicopterRewardSystem>();
            system = AddSystem<GameBoostersReceiveSystem>();
            system->gameBoostersProperties = boosters;
            system->gameBoostersData = Actors::BoosterPickups();
            system->_tutorialHelicopterPos = TheScene().Create("Helipad", {9, 0, 9});
        });
    }

    // Unlocks a zone that bodies other than its own may put out. Without such a zone the rotation
    // leaves the helicopter's pickup out.
    void AllowHelicopter() {
        roof.AllowOtherControls = true;
        Shared().ExtinguishingProgress.AddUnlockedFireZone(roof);
    }

    // Recognises a pickup by its collision listener and gives null while none lies in the scene.
    static SceneObject* Pickup() {
        const auto* listener = TheScene().Find<Tornel::CollisionListener>();
        return listener != nullptr ? &listener->Object() : nullptr;
    }

    SceneObject& NextPickup() {
        bool placed = false;
        const ListenerToken token = system->OnBoosterSpawn.Add([&placed] { placed = true; });
        // The limit of 12 seconds is just longer than the 11 between two pickups of the rotation.
        if (!RunUntil([&placed] { return placed; }, 12)) throw std::runtime_error("No pickup was placed");
        // The listener refers to a local variable, so it has to go before this method returns.
        system->OnBoosterSpawn.Remove(token);
        return *Pickup();
    }

    /// Game time, which stands still under an interstitial until that is closed.
    void PlayFor(float seconds) {
        for (const double end = Time::Now() + seconds; Time::Now() < end; RunFrames(1)) {
            if (ads->IsShowing()) ads->CloseEarly();
        }
    }

    // Puts the body there in one jump; the time that follows lets contacts and windows react to
    // it.
    void WalkTo(Vec3 position) {
        Controls().CurrentPlayer()->SetPosition(position);
        RunSeconds(0.3f);
    }

    /// Steps onto the pickup and, if that opens the offer, accepts it.
    void Take(const SceneObject& pickup) {
        WalkTo(pickup.Position());
        if (IsShown(Window())) Tap(*Window().RewardButton);
    }

    static GameBoostersReceiveWindow& Window() { return *Offers().GameBoosterReceiveWindow; }
    static ResourceStorage& Tank() { return Saved().ExtinguishingRunningProperties.ExtinguisherStock; }

    // The window must have an entry for the id, because the search result is used directly.
    static Label& Timer(GameBoosterID id) {
        const auto& timers = Offers().GameBoostersTimersWindow->boosterImagesTimers;
        return *std::ranges::find(timers, id, &GameBoostersTimersWindow::BoosterImage::GameBoosterID)->TimerText;
    }

    Ref<GameBoostersReceiveSystem> system;
    FireZone roof;
};

class EachBoosterTest : public BoostersTest, public testing::WithParamInterface<bool> {};

TEST_P(EachBoosterTest, IsPickedUpHasItsEffectAndRunsOut) {
    const bool withAds = GetParam();
    if (!withAds) ads->Unavailable = {AdFormat::Rewarded};
    Log::SetThreshold(Log::Level::Off);
    StartPickups();
    AllowHelicopter();

    // This is the order of the rotation, so each pickup that comes next must be the one for this
    // id.
    for (const GameBoosterID id : {Player_Speed, Money_Rewards, Helicopter_Control, Endless_Stock}) {
        SCOPED_TRACE(NameOf(id));
        Take(NextPickup());
        if (withAds) WatchAd();
        ASSERT_TRUE(Boosters().BoosterIsActive(id));
        EXPECT_TRUE(GameBoostersReceiveSystem::BoosterWasReceived(id));
        EXPECT_TRUE(IsShown(Timer(id)));
        EXPECT_FALSE(IsShown(Window()));

        const int before = Money();
        Saved().Wallet.AddMoney(10);
        // Each effect is compared with the id in both directions, so it must show for its own
        // booster and be gone again for the others. Under Money_Rewards the 10 added count as 20.
        EXPECT_EQ(Money() - before, id == Money_Rewards ? 20 : 10);
        EXPECT_EQ(Controls().CurrentControl() == CurrentControl::Helicopter_Player, id == Helicopter_Control);
        EXPECT_EQ(Tank().CurrentState == ResourceStorageState::Endless, id == Endless_Stock);

        system->ToggleBoosterSpawning(true);
        // The booster must still run after 29.3 seconds and be over after 30.3.
        PlayFor(29.3f);
        EXPECT_TRUE(Boosters().BoosterIsActive(id));
        PlayFor(1);
        EXPECT_FALSE(Boosters().BoosterIsActive(id));
        EXPECT_FALSE(IsShown(Timer(id)));
        system->ToggleBoosterSpawning(false);
    }
    // Only rewarded ads were made unavailable, yet without them no interstitial is expected
    // either.
    EXPECT_EQ(std::ranges::count(ads->Shown, AdFormat::Interstitial), withAds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAds, EachBoosterTest, testing::Bool());

TEST_F(BoostersTest, UntakenPickupsRotateOnFreeGroundAndSkipAUselessHelicopter) {
    StartPickups();
    // The box covers x from -1 to 1, so a pickup beyond 1.25 lies clear of its side.
    TheScene().Create("Kiosk", {0, 1, 3}).Add<BoxCollider>().Size = Vec3(2);

    std::vector<std::string> models;
    std::vector<int> seconds;
    for (int i = 0; i < 4; ++i) {
        const SceneObject& pickup = NextPickup();
        // Name and position are read at once, since the next call waits for another pickup to take
        // this one's place.
        models.push_back(pickup.Name);
        seconds.push_back(RoundToEven(Time::Now()));
        EXPECT_GT(pickup.Position().x, 1.25f);
    }
    EXPECT_THAT(models, ElementsAre("PickupSpeed", "PickupMoney", "PickupWater", "PickupSpeed"));
    // The first comes after 5 seconds and the others 11 apart: 5 + 11 = 16, then 27 and 38.
    EXPECT_THAT(seconds, ElementsAre(5, 16, 27, 38));
}

TEST_F(BoostersTest, TheOfferFollowsTheBodyAndItsCloseButtonComesLate) {
    StartPickups();
    // Only the position is kept, so the body can return to the spot without holding on to the
    // object.
    const Vec3 pickup = NextPickup().Position();
    WalkTo(pickup);
    EXPECT_TRUE(IsShown(Window()));
    WalkTo({});
    EXPECT_FALSE(IsShown(Window()));

    WalkTo(pickup);
    EXPECT_FALSE(IsShown(*Window().CloseButton));
    // With the 0.3 seconds of the walk, the button has had 3.8 seconds to appear.
    RunSeconds(3.5f);
    Tap(*Window().CloseButton);
    EXPECT_FALSE(IsShown(Window()));
}

TEST_F(BoostersTest, LowWaterBringsOnePickupWhoseSkippedAdsPayOnceWithTheNextThatIsWatched) {
    StartPickups();
    int grants = 0;
    Boosters().OnBoosterActivate.Add([&grants] { ++grants; });
    NextPickup();
    // The pickup just placed is the first of the rotation, so money would be next; the low tank
    // puts water in its place.
    Tank().SetStock(49);

    for (int round = 0; round < 2; ++round) {
        const SceneObject& water = NextPickup();
        ASSERT_EQ(water.Name, "PickupWater");
        Take(water);
        SkipAd();
        EXPECT_EQ(Pickup(), nullptr);
        // The tank is still low after the skipped ad, but that must not bring a new pickup at
        // once.
        RunSeconds(0.9f);
        EXPECT_EQ(Pickup(), nullptr) << "the next has to wait for the rotation";
    }
    EXPECT_EQ(grants, 0);
    WatchAnotherAd();
    // Two offers were skipped before this ad, and still there is one grant rather than three.
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Tank().Stock(), 100);
}

TEST_F(BoostersTest, ASecondGrantGetsItsWholeTimeAndAnEndedBoosterHidesItsTimer) {
    StartPickups();
    Boosters().ActivateBooster({Player_Speed, 10});
    RunSeconds(8);
    // Granted at 8 seconds, the booster should end at 8 + 10 = 18, so 3 seconds remain at 15.
    // Without a new start it would have ended at 10, and with both times added up 5 would remain.
    Boosters().ActivateBooster({Player_Speed, 10});
    RunSeconds(7);
    EXPECT_TRUE(Boosters().BoosterIsActive(Player_Speed));
    EXPECT_EQ(Timer(Player_Speed).Text(), "00:00:03");

    Boosters().DeactivateBooster(Player_Speed);
    RunFrames(2);
    EXPECT_FALSE(IsShown(Timer(Player_Speed)));
}

TEST_F(BoostersTest, TheHelicopterComesAndGoesWithItsPickupExceptWhileItIsFlown) {
    // Stores a save without any progress, which puts the game in the tutorial. The 6 seconds below
    // would otherwise be enough for the first pickup.
    StoreSave([](Tornel::PlayerData&) {});
    StartPickups();
    const Helicopter& helicopter = *Controls().HelicopterPlayer;
    RunSeconds(6);
    EXPECT_EQ(Pickup(), nullptr) << "during the tutorial";

    system->GetTutorilHelicopter();
    EXPECT_TRUE(IsShown(helicopter));
    // The helicopter hovers 5 units above the helipad at {9, 0, 9}.
    EXPECT_TRUE(IsNear(helicopter.Position(), {9, 5, 9}));
    RunSeconds(10.1f);
    EXPECT_FALSE(IsShown(helicopter));

    system->GetTutorilHelicopter();
    // Now the helicopter is being flown, so it has to stay when the pickup's time of about 10
    // seconds is over.
    Boosters().ActivateBooster(boosters->GetGameBooster(Helicopter_Control));
    RunSeconds(10.1f);
    system->ToggleBoosterSpawning(true);
    EXPECT_EQ(Pickup(), nullptr);
    EXPECT_TRUE(IsShown(helicopter));
}

TEST_F(BoostersTest, ABuildingClearsThePickupAndLeavingItStartsTheWaitAnew) {
    StartPickups();
    SceneObject& building = TheScene().Create("House", {20, 0, 0});
    building.Add<BoxCollider>().IsTrigger = true;
    building.Add<BuildingTrigger>();
    NextPickup();
    // Capturing starts after the pickup was placed, so the counts below cover just the walk in and
    // the walk out.
    const LogCapture log;

    WalkTo(building.Position());
    EXPECT_EQ(Pickup(), nullptr);
    EXPECT_EQ(log.Count("ToggleBoosterSpawning false"), 1);
    // Longer than the 11 seconds of the rotation, so a wait that ran on inside would bring a
    // pickup soon after leaving.
    RunSeconds(12);
    WalkTo({});
    EXPECT_EQ(log.Count("ToggleBoosterSpawning true"), 1);
    // The walk out took 0.3 seconds, so this makes 4.8, just short of the 5 of a fresh wait; the
    // next half second passes it.
    RunSeconds(4.5f);
    EXPECT_EQ(Pickup(), nullptr);
    RunSeconds(0.5f);
    EXPECT_NE(Pickup(), nullptr);
}

}  // namespace
}  // namespace Cinder
