/*
 * Hangs Save on the game's progress events, so that those events, a pause and a quit all end in
 * Bootstrap::SaveGame. The zones, equipment and helpers are walked once, when the events are
 * subscribed.
 */
#include "Scripts/Systems/Game/Services/SavingSystem.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/Components/FireZone.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void SavingSystem::Save() {
    Tornel::Bootstrap::SaveGame();
}

void SavingSystem::OnPause(bool paused) {
    // A resume comes through here too, with false, and writes nothing.
    if (paused) Save();
}

void SavingSystem::SubscribeSavesEvents() {
    // The auto parameter lets one lambda take whatever type each event has.
    const auto saveOn = [this](auto& event) { event.Add(this, &SavingSystem::Save); };

    saveOn(PlayerData->TutorialData.OnTutorialComplete);
    saveOn(PlayerData->TutorialData.OnTutorialStateComplete);
    for (FireZone* zone : Scene::Current().FindAll<FireZone>()) saveOn(zone->OnZoneLuquidate);
    for (ExtinguishingEquipment* equipment : PlayerData->GetAllExtinguishingProperties()) {
        saveOn(equipment->OnCharacteristicImprove);
    }
    saveOn(PlayerData->UnlockedZonesData.OnZoneIDAdd);
    saveOn(PlayerData->ActualZoneExtinguishingProgress.OnProgressChange);
    saveOn(PlayerData->HelpersData.OnHelperAdd);
    for (const auto& helper : PlayerData->HelpersData.HelpersProperties()) saveOn(helper->OnHelperImprove);
}

}  // namespace Cinder
