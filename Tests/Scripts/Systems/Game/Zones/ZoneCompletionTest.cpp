/*
 * Plays fire zones from the first fire to the opening of the next zone, covering the progress bar,
 * forced and natural burn-out, the tutorial, restarts and the people who are freed. Outside the
 * tutorial, fires relight until the bar is full, then the whole group is put out and, about a
 * second later, the next zone opens. In the tutorial nothing relights, so tests that need a fixed
 * number of fires store a new player's save first. Kills and restarts are placed between these
 * steps to show what is kept.
 */
#include <algorithm>

#include "Engine/Particles/ParticleEffect.h"
#include "Engine/UI/Image.h"
#include "Scripts/Components/RunningPeopleComponent.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

class ZoneCompletionTest : public TinyTownTest {
protected:
    static float Progress() { return Saved().ActualZoneExtinguishingProgress.CurrentProgress(); }
    FireSourcesLockedPeople& Trapped() const { return yardPeople->FireSourcesLockedPeoples[0]; }

    // Goes through the zones in their opening order and waits for each one to unlock. Clearing the
    // first fire zone of each is enough, since a finished group goes out together.
    void ClearCity() {
        Clear(*yard);
        for (const auto& zone : {market, row, park}) {
            ASSERT_TRUE(RunUntil([&] { return zone->Unlocked; }));
            Clear(*zone->AttachedFireZones[0]);
        }
    }

    // Describes a city that has been cleared and burns again: one ordinary zone is open, fully
    // alight, with its bounds on, and no longer listed as liquidated.
    static void ExpectOneZoneAlight() {
        ASSERT_EQ(Registry().UnlockedFireZonesCount(), 1);
        const FireZone& zone = *Registry().UnlockedFireZones()[0];
        EXPECT_FALSE(zone.IsVip());
        EXPECT_TRUE(
            std::ranges::all_of(zone.FireSources, [](const auto& source) { return source->Fire->IsPlaying(); }));
        EXPECT_TRUE(zone.AttachedGameZoneBounds->IsEnabled());
        EXPECT_FALSE(Saved().LiquidatedZonesData.ContainsID(zone.ZoneUniqueID));
    }
};

TEST_F(ZoneCompletionTest, FiresComeBackUntilTheBarIsFull) {
    StartTown();
    // Six fires fill the yard's bar. The first five each add a sixth and leave three burning,
    // because others relight.
    for (int fires = 1; fires < 6; ++fires) {
        PutOutOne(*yard);
        EXPECT_EQ(Burning(*yard), 3);
        EXPECT_NEAR(Progress(), static_cast<float>(fires) / 6, 1e-5f);
    }
    EXPECT_FALSE(hud->CompleteZoneUIScreen->IsShowing());
    // Clear gives the number of fires it had to put out, here the sixth and last.
    EXPECT_EQ(Clear(*yard), 1);
    EXPECT_TRUE(hud->CompleteZoneUIScreen->IsShowing());
    // The bar is emptied on completion, ready for the next zone.
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Saved().StatisticsInfo.ExtinguishedZonesCount(), 1);
    EXPECT_EQ(Registry().UnlockedFireZonesCount(), 0);

    // Checks at 0.9 and 1.1 seconds bracket the delay of about one second before the market opens.
    RunSeconds(0.9f);
    EXPECT_FALSE(market->Unlocked);
    RunSeconds(0.2f);
    EXPECT_TRUE(market->Unlocked);
    EXPECT_FALSE(row->Unlocked);
}

TEST_F(ZoneCompletionTest, NothingRelightsWhileAZoneIsForcedOut) {
    StartTown();
    // With 0.9 in the bar, one more sixth overfills it, so a single fire completes the yard. The
    // other three are forced out and still count, which makes four.
    Saved().ActualZoneExtinguishingProgress.AddProgress(0.9f);
    PutOut(*yard->FireSources[3]);
    EXPECT_EQ(Burning(*yard), 0);
    EXPECT_EQ(Saved().StatisticsInfo.ExtinguishedFireSourcesCount(), 4);
    EXPECT_EQ(Saved().StatisticsInfo.SavedPeopleCount(), 1);
}

TEST_F(ZoneCompletionTest, AFireRelitTheMomentItGoesOutIsPaidWhenItsGroupIsForcedOut) {
    StartTown();
    Unlocker().UnlockZoneDirectly(row.Get());
    FireZone& first = *row->AttachedFireZones[0];
    // Empties the two other zones of the group, so that relighting can only be seen in the first.
    for (const auto& zone : {row->AttachedFireZones[1], row->AttachedFireZones[2]}) {
        while (PutOutOne(*zone)) {
        }
    }
    PutOut(*first.FireSources[0]);
    ASSERT_EQ(Burning(first), 4) << "the group is below its four, and the fire just put out is its zone's only one";

    std::vector<const FireSourceComponent*> reported;
    // Notes each report, including a repeat of the same fire, so the count and the money below can
    // be held against the number of reports.
    first.OnSourceLuquidate.Add([&](FireSourceComponent& source, ExtinguishingArgs) { reported.push_back(&source); });
    const int counted = Saved().StatisticsInfo.ExtinguishedFireSourcesCount();
    const int money = Saved().Wallet.Money();
    // Brings the bar close enough that the next fire finishes the group.
    Saved().ActualZoneExtinguishingProgress.AddProgress(0.45f);
    PutOut(*first.FireSources[3]);
    ASSERT_TRUE(Saved().LiquidatedZonesData.ContainsID(first.ZoneUniqueID));
    EXPECT_EQ(Burning(first), 0);
    for (const auto& source : first.FireSources) {
        EXPECT_NE(std::ranges::find(reported, source.Get()), reported.end()) << "a fire burnt out unreported";
    }
    const int fires = static_cast<int>(reported.size());
    EXPECT_EQ(Saved().StatisticsInfo.ExtinguishedFireSourcesCount(), counted + fires);
    EXPECT_EQ(Saved().Wallet.Money(), money + fires * FireReward);
}

TEST_F(ZoneCompletionTest, AZoneThatBurnsOutByItselfDoesNotFinishItsGroup) {
    StartTown();
    Unlocker().UnlockZoneDirectly(row.Get());
    // Runs until the zone has nothing left burning. The bar isn't full then, so the group must
    // stay open.
    while (PutOutOne(*row->AttachedFireZones[0])) {
    }
    RunSeconds(2);
    EXPECT_FALSE(market->Unlocked);
    EXPECT_EQ(Saved().LiquidatedZonesData.LiquidatedZonesCount(), 0);

    // The group needs 18 fires and four are already out, so 14 remain. Finishing it liquidates all
    // three of its zones.
    EXPECT_EQ(Clear(*row->AttachedFireZones[0]), 18 - 4);
    EXPECT_EQ(Saved().LiquidatedZonesData.LiquidatedZonesCount(), 3);
    EXPECT_EQ(Saved().StatisticsInfo.ExtinguishedZonesCount(), 3);
    RunSeconds(2);
    EXPECT_TRUE(market->Unlocked);
}

TEST_F(ZoneCompletionTest, AGroupThatRunsOutOfFiresIsCompleteWhateverTheBarSays) {
    StoreSave([](Tornel::PlayerData&) {});
    StartTown();
    // In the tutorial nothing relights, so one of four fires is left. Putting it out completes the
    // yard with the bar at only four sixths.
    for (int i = 0; i < 3; ++i) PutOutOne(*yard);
    Saved().TutorialData.CompleteTutorial();
    EXPECT_EQ(Clear(*yard), 1);
}

TEST_F(ZoneCompletionTest, InTheTutorialAZoneIsDoneWhenItsFiresAreOutAndStaysSoAfterAKill) {
    StoreSave([](Tornel::PlayerData&) {});
    StartTown();
    // Four fires and not six, since none comes back during the tutorial.
    EXPECT_EQ(Clear(*yard), 4);
    RunSeconds(2);
    EXPECT_FALSE(market->Unlocked) << "the tutorial opens its zones itself";

    KillAndRestartGame();
    // The yard stays out after the kill, and ending the tutorial is then enough to open the
    // market.
    EXPECT_EQ(Burning(*yard), 0);
    Saved().TutorialData.CompleteTutorial();
    RunSeconds(1.1f);
    EXPECT_TRUE(market->Unlocked);
}

TEST_F(ZoneCompletionTest, TheBarAndWhatItsFiresPaidSurviveAKill) {
    StartTown();
    for (int i = 0; i < 3; ++i) PutOutOne(*yard);
    const int money = Saved().Wallet.Money();
    // Gives the game one frame to write the save before the kill.
    RunFrames(1);
    KillAndRestartGame();
    // Leaves the slider time to reach its value: three of six fires, or 0.5. Three more then
    // finish the yard.
    RunSeconds(0.6f);
    EXPECT_NEAR(hud->ZoneExtinguishingProgressSlider->Fill(), 0.5f, 1e-4f);
    EXPECT_EQ(Saved().Wallet.Money(), money);
    EXPECT_EQ(Clear(*yard), 3);
}

TEST_F(ZoneCompletionTest, AKillBeforeTheNextZoneOpensDoesNotLoseIt) {
    StartTown();
    Clear(*yard);
    RunFrames(1);
    // Falls inside the one-second delay, when the yard is done but the market is still closed.
    KillAndRestartGame();
    EXPECT_TRUE(RunUntil([&] { return market->Unlocked; }, 1.2f));
}

TEST_F(ZoneCompletionTest, StartingAgainChangesAndCelebratesNothing) {
    StartTown();
    Clear(*yard);
    RunSeconds(2);
    Clear(*market->AttachedFireZones[0]);
    RunSeconds(2);
    Tornel::Bootstrap::SaveGame();
    // The stored text is the yardstick: after each start and three seconds of play, saving again
    // must give exactly the same text.
    const std::string save = Preferences().GetString("saveKey");

    for (int start = 0; start < 2; ++start) {
        RestartGame();
        // The door stands open and the freed person is at the refuge from the start, with no
        // animation played again.
        EXPECT_TRUE(IsNear(market->Object().Child("Door").Forward(), Axis::Right));
        EXPECT_TRUE(IsNear(Trapped().SavedPeopleComponent->Position(), PersonsRefuge));
        EXPECT_EQ(TheScene().Root().FindChild("PlusOne"), nullptr);
        RunSeconds(3);
        Tornel::Bootstrap::SaveGame();
        EXPECT_EQ(Preferences().GetString("saveKey"), save);
        EXPECT_EQ(TheScene().Find<RunningPeopleComponent>(), nullptr);
        EXPECT_FALSE(hud->CompleteZoneUIScreen->IsShowing());
        EXPECT_FALSE(Input().InputLocked());
        // The open zones are the three of the row, which unlocked after the market was cleared.
        EXPECT_EQ(Registry().UnlockedFireZonesCount(), 3);
        EXPECT_FALSE(market->AttachedFireZones[0]->AttachedGameZoneBounds->IsEnabled());
    }
    // Counted over all the starts, so opening the market again from the save must not send the
    // event a second time.
    EXPECT_EQ(analytics->Count("Level_Opened " + std::to_string(market->_zoneFBIndex)), 1);
}

TEST_F(ZoneCompletionTest, PlayGoesOnAfterTheLastZone) {
    StartTown();
    ClearCity();
    // Leaves time for a zone to be lit again after the whole city is out.
    RunSeconds(5);
    ExpectOneZoneAlight();

    RestartGame();
    ExpectOneZoneAlight();
    Clear(*Ref(Registry().UnlockedFireZones()[0]));
    RunSeconds(5);
    ExpectOneZoneAlight();
}

TEST_F(ZoneCompletionTest, ACitySavedAsAllOutBurnsAgainAtTheStart) {
    StartTown();
    ClearCity();
    // Restarts without waiting, so the city is saved before any zone burns again and the start
    // itself has to light one.
    RestartGame();
    RunSeconds(3);
    ExpectOneZoneAlight();
}

TEST_F(ZoneCompletionTest, APersonRunsFreeOnceWhenBothTheirFiresAreOutAndAgainInARelitZone) {
    StoreSave([](Tornel::PlayerData&) {});
    StartTown();
    const Vec3 trap = Trapped().SavedPeopleComponent->Position();
    // One of the person's two fires is out, and the other still holds them.
    PutOutOne(*yard);
    EXPECT_EQ(Saved().StatisticsInfo.SavedPeopleCount(), 0);
    Clear(*yard);
    EXPECT_EQ(Saved().StatisticsInfo.SavedPeopleCount(), 1);
    RunSeconds(1.5f);
    // Half the way after 1.5 seconds means an even run of three seconds.
    EXPECT_TRUE(IsNear(Trapped().SavedPeopleComponent->Position(), (trap + PersonsRefuge) / 2.0f, 0.05f));
    EXPECT_TRUE(IsNear(Trapped().SavedPeopleComponent->Object().Forward(), Axis::Right));

    // Relights the fires by hand and raises the event, since the yard has no regrowth of its own
    // at this point.
    for (const auto& source : yard->FireSources) source->ResetFire();
    yard->OnZoneRegenerate.Raise(*yard);
    RunSeconds(2);
    EXPECT_TRUE(IsNear(Trapped().SavedPeopleComponent->Position(), trap));
    // The same person goes back into the trap, and no second one is made.
    EXPECT_EQ(TheScene().FindAll<SavedPeopleComponent>().size(), 1U);
    EXPECT_EQ(TheScene().Root().FindChild("PlusOne"), nullptr);
    // Two fires free the person again, and the rescue counts a second time.
    PutOutOne(*yard);
    PutOutOne(*yard);
    EXPECT_EQ(Saved().StatisticsInfo.SavedPeopleCount(), 2);
}

}  // namespace
}  // namespace Cinder
