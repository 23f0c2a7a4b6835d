/*
 * Brings the shipped scenes to a playable state and offers shortcuts for moving the body, watching
 * ads and finding zones. A start writes a player's record, restarts, and runs until the game scene
 * plays and ads have loaded. The later starting point is built on a running new game, whose record
 * is edited and then restarted.
 */
#include "Content/ShippedGameTest.h"

#include "Content/Scenes.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Services/ReadyAds.h"
#include "Tornel/Data/SaveExtension.h"

namespace Cinder {

void ShippedGameTest::StartGame(const SaveChange& change) {
    Tornel::PlayerData save;
    if (change) change(save);
    settings.Scenes = ShippedScenes();
    Restart();
    Tornel::SaveExtension::Save(save, "saveKey");  // The loading scene is up, so nothing has read it yet.
    AwaitGame();
}

void ShippedGameTest::StartAfterTutorial(const SaveChange& change) {
    // A game has to run first, because the zones added to the record below are looked up in the
    // loaded scene.
    StartGame();
    Saved().TutorialData.CompleteTutorial();
    Saved().ExtinguishingCarProperties.BuyTransport();
    for (const char* name : {"Yard", "CottageHouse", "CottageGarden", "MarketStreet", "MarketStalls", "Park"}) {
        FireZone& zone = FireZoneNamed(name);
        Saved().LiquidatedZonesData.AddZone(zone);
        if (zone.AttachedUnlockableZone) Saved().UnlockedZonesData.AddZone(*zone.AttachedUnlockableZone, {});
    }
    // Applied after the defaults, so a test can override what was set above.
    if (change) change(Saved());
    // Seven is the full length of the calendar, so no daily reward is offered at the start.
    Preferences().SetInt("ReceivedRewardsCount", 7);
    Restart();
    AwaitGame();
    RunSeconds(4);  // The camera shows the zone that has opened.
}

void ShippedGameTest::AwaitGame() {
    ASSERT_TRUE(RunUntil(GameView::IsRunning));
    for (int frame = 0; frame < RoundToEven(AdPreloadSeconds / Time::Step); ++frame) {
        RunFrames(1);
        // An ad that comes up on its own is watched at once, so it cannot hold the game while the
        // others load.
        if (ads->IsShowing()) ads->Watch();
    }
}

void ShippedGameTest::PutBodyAt(Vec3 position) {
    GameView::Controls().CurrentPlayer()->SetPosition(position);
    RunFrames(3);
}

void ShippedGameTest::PutBodyIn(GameZoneID kind) {
    PutBodyAt(GameZoneBoundsComponent::FirstOfKind(kind).Position());
    RunSeconds(0.5f);  // Its panel pops up.
}

void ShippedGameTest::WatchAd() {
    ASSERT_TRUE(RunUntil([this] { return ads->IsShowing(); }, 2));
    ads->Watch();
    RunFrames(2);
}

FireZone& ShippedGameTest::FireZoneNamed(std::string_view name) {
    for (const auto& zone : GameView::Zones().FireZones()) {
        if (zone->Object().Name == name) return *zone;
    }
    // A misspelt or renamed zone ends the test here with its name, instead of handing on an empty
    // reference.
    throw KeyNotFoundError(std::string(name));
}

}  // namespace Cinder
