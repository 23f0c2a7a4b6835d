/*
 * Starts the shipped game from a save whose tutorial is over and checks how fire zones, helpers,
 * zones for sale, the VIP zone and a change of the player's model work in the real scene. The
 * fixture stores the save and starts the game; the tests then change the live data through its
 * static accessors and let game time run until the effect shows. A test may restart the game half
 * way, so the accessors look their objects up anew on each call.
 */
#include <algorithm>

#include "Content/Actors/Actors.h"
#include "Content/Scenes.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/DailyRewardUIScreen.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Support/ApplicationTest.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/Data/SaveExtension.h"
#include "Tornel/Installers/PlayerDataInstaller.h"

namespace Cinder {
namespace {

/// The rules of fire and zones in the shipped game scene, after the tutorial. These tests put fires out and place the
/// firefighter directly; playing by touch is the test player's job.
class CityLifeTest : public ApplicationTest {
protected:
    // The save has to be stored before StartAgain, because the game takes its progress from it
    // while starting.
    CityLifeTest() {
        Tornel::PlayerData save;
        save.TutorialData.CompleteTutorial();
        Tornel::SaveExtension::Save(save, Tornel::PlayerDataInstaller::saveKey);
        settings.Scenes = ShippedScenes();
        StartAgain();
    }

    // Also called in the middle of a test. Nothing that refers into the previous run may be used
    // after it; plain values such as counts may.
    void StartAgain() {
        Restart();
        ASSERT_TRUE(RunUntil([] { return TheScene().LoadedIndex() == GameSceneIndex; }));
        RunFrames(2);
    }

    static Tornel::PlayerData& Saved() { return *Tornel::Bootstrap::PlayerData; }
    static ExtinguishingProgress& Registry() { return Tornel::Bootstrap::GameData->ExtinguishingProgress; }
    static UnlockZoneSystem& Unlocker() { return Tornel::Bootstrap::GetSystem<UnlockZoneSystem>(); }
    // Not to be kept for long: both a restart and ReplacePlayer put another body in its place.
    static Player& Runner() { return *Unlocker().PlayerControlsData->CurrentPlayer(); }

    // Saves first, so that the text holds the state of this moment and two such texts can be
    // compared as a whole.
    static std::string SaveText() {
        Tornel::Bootstrap::SaveGame();
        return Preferences().GetString(Tornel::PlayerDataInstaller::saveKey);
    }

    // Works on the whole group of the zone, not on the zone alone. The limit of 10 rounds makes a
    // zone that stays enabled fail the assertion below instead of hanging the test. That assertion
    // leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void Complete(const FireZone& fireZone) {
        for (int round = 0; round < 10 && fireZone.ZoneEnable(); ++round) {
            for (const auto& zone : fireZone.Group()) {
                for (const auto& source : zone->FireSources) source->ChangeIntensity(-10, {});
            }
        }
        ASSERT_TRUE(Saved().LiquidatedZonesData.ContainsID(fireZone.ZoneUniqueID)) << fireZone.Object().Name;
        // Out and back, so that the base takes the levels it has earned now and not at the next start.
        const Vec3 home = Runner().Position();
        // The zone's own position need not be walkable, so a point of the navigation ground up to
        // 10 units away is taken.
        Runner().SetPosition(Navigation::Sample(fireZone.Position(), 10).value());
        RunSeconds(1.2f);
        Runner().SetPosition(home);
        RunFrames(2);
        TheScene().Find<CompleteZoneUIScreen>()->HidePanel();
    }
};

// Buys nothing and unlocks nothing by hand: completing one group must open the next until every
// ordinary zone is done. Both totals are plain numbers taken at the start, so they outlive the
// restarts.
TEST_F(CityLifeTest, ProgressAloneLeadsThroughEveryZoneAndBeyondAndRestartsChangeNothing) {
    const auto ordinaryZones =
        std::ranges::count_if(Registry().FireZones(), [](const auto& zone) { return !zone->IsVip(); });
    size_t people = 0;
    for (const auto* zone : TheScene().FindAll<SavedPeoplesZoneComponent>())
        people += zone->FireSourcesLockedPeoples.size();

    // The condition counts zones and not groups, as a group may hold several. The counter starts
    // at 1, hence the one taken off in the message.
    for (int groups = 1; Saved().StatisticsInfo.ExtinguishedZonesCount() < ordinaryZones; ++groups) {
        ASSERT_GT(Registry().UnlockedFireZonesCount(), 0) << "no fire is left after " << groups - 1 << " groups";
        ASSERT_NO_FATAL_FAILURE(Complete(*Ref(Registry().UnlockedFireZones().back())));
        // After groups 6, 12, 18 and so on the game is restarted and runs for 1.5 seconds. The
        // save written then must equal the earlier one character for character, so a start may
        // neither add nor lose progress.
        if (groups % 6 != 0) continue;
        const std::string save = SaveText();
        StartAgain();
        RunSeconds(1.5f);
        EXPECT_EQ(SaveText(), save);
    }
    EXPECT_EQ(Registry().UnlockedFireZonesCount(), 1);
    EXPECT_EQ(Saved().StatisticsInfo.SavedPeopleCount(), people);
}

TEST_F(CityLifeTest, AHelperPutsOutFiresInEveryZoneOfTheFirefighter) {
    Saved().HelpersData.BuyHelper();
    for (const auto& zone : Registry().UnlockableZones) Unlocker().UnlockZoneDirectly(zone.Get());
    for (const auto& zone : Registry().FireZones()) {
        const auto onTheGround = [](const auto& source) { return source->Position().y < 0.8f; };
        const auto fire = std::ranges::find_if(zone->FireSources, onTheGround);
        if (!zone->Accepts(CurrentControl::Running_Player) || zone->IsVip() || fire == zone->FireSources.end())
            continue;

        // Cleared for each zone, so that no progress or stock is carried over from the zone
        // before.
        Saved().ActualZoneExtinguishingProgress.ResetProgress();
        Saved().ExtinguishingRunningProperties.ExtinguisherStock.SetStock(0);
        // On the ground beside it, not on top of whatever it burns on.
        const Vec3 at = (*fire)->Position();
        Runner().SetPosition(Navigation::Sample({at.x, 0, at.z}, 2).value());
        bool byHelper = false;
        // The handler refers to a local of this pass of the loop, so it must be removed before the
        // pass ends. The EXPECT below still reaches Remove after a failure, which an ASSERT would
        // skip. The |= keeps a helper's success when somebody else puts out a later fire.
        const auto token = zone->OnSourceLuquidate.Add([&](FireSourceComponent&, ExtinguishingArgs args) {
            byHelper |= args.ExtinguishingType == ExtinguishingType::Helper;
        });
        EXPECT_TRUE(RunUntil([&] { return byHelper; }, 120)) << zone->Object().Name;
        zone->OnSourceLuquidate.Remove(token);
    }
}

TEST_F(CityLifeTest, TheVipZonePutsTheFirefighterOutOnWalkableGround) {
    // The scene must hold a VIP zone, since the result of the search is dereferenced at once.
    const auto vip = *std::ranges::find_if(Registry().UnlockableZones, [](const auto& zone) { return zone->IsVip(); });
    Unlocker().UnlockZoneDirectly(vip.Get());
    Runner().SetPosition(Navigation::Sample(vip->AttachedFireZones[0]->FireSources[0]->Position(), 3).value());
    RunFrames(3);
    EXPECT_FALSE(Registry().ActiveFireZones().empty());

    // The zone has to lock itself again; one second is allowed beyond its unlocking time.
    ASSERT_TRUE(RunUntil([&] { return !vip->Unlocked; }, vip->UnlockingTime + 1));
    RunSeconds(2);
    // Tests a point one unit above the body's position, as a point at ground level could miss the
    // box by its height alone.
    EXPECT_FALSE(vip->Bounds.Contains(Runner().Position() + Axis::Up));
    EXPECT_TRUE(Navigation::Sample(Runner().Position(), 0.4f));
    EXPECT_TRUE(Registry().ActiveFireZones().empty());
    EXPECT_TRUE(Tornel::Bootstrap::GameData->GameBoostersData.ActiveGameBoosters().empty());
}

TEST_F(CityLifeTest, EveryZoneThatIsForSaleCanBeBoughtFromTheStreetBeforeIt) {
    RunSeconds(1);
    Tap(TheScene().Find<DailyRewardUIScreen>()->Object().Child("Close"));
    for (const auto& zone : Registry().UnlockableZones) {
        if (zone->UnlockMethod != UnlockMethod::For_Money) continue;
        // One unit before the zone's lower z edge, at height 0: with an edge at z 10 the
        // firefighter is placed near z 9.
        const Vec3 street{zone->Bounds.Center.x, 0, zone->Bounds.Min().z - 1};
        Runner().SetPosition(Navigation::Sample(street, 1).value());
        Saved().Wallet.AddMoney(static_cast<float>(zone->Price));
        RunSeconds(3);
        const Button& buy = *Unlocker().FindIcon(*zone)->BuyButton;
        EXPECT_NEAR(buy.Position().x, TheScene().CanvasSize.x / 2, 50) << zone->Object().Name;
        Tap(buy);
        EXPECT_TRUE(RunUntil([&] { return zone->Unlocked; }, 4)) << zone->Object().Name;
    }
}

TEST_F(CityLifeTest, ANewModelTakesOverTheRunningJet) {
    const FireSourceComponent& fire = *Registry().UnlockedFireZones()[0]->FireSources[0];
    Runner().SetPosition(fire.Position() - Vec3(0, 0, 1.5f));
    // A loss of intensity proves that the jet is running before the body is swapped. The fire
    // belongs to the zone and not to the player, so the reference to it stays good, while Runner()
    // returns the new body.
    ASSERT_TRUE(RunUntil([&] { return fire.Intensity < fire.StartIntensity; }));
    Unlocker().PlayerControlsData->ReplacePlayer(CurrentControl::Running_Player, Actors::Firefighter(2));
    RunFrames(2);
    EXPECT_TRUE(Runner().Extinguishers[0]->IsPlaying());
    EXPECT_TRUE(RunUntil([&] { return fire.FireLuquidated(); }));
}

}  // namespace
}  // namespace Cinder
