/*
 * Binds the mission list, the looks of its buttons and the booster settings to the missions
 * screen. The only values worked out here are two counts, one from the mission list and one from
 * the screen.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/UI/Font.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Screens/MissionsUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

// This declaration is enough here, as shared_ptr can hold a type whose definition is not yet
// known.
class GameBoostersProperties;
class Mission;

/// Reserved for choosing missions, showing them and paying them in boosters. None of its operations does anything yet.
class ReceiveBoostersMissionsSystem final : public Tornel::GameSystemWithScreen<MissionsUIScreen> {
public:
    std::shared_ptr<const GameBoostersProperties> gameBoostersProperties;
    std::vector<int> startMissionsIndexes;
    Font enabledButtonFont;
    Font disabledButtonFont;
    Sprite enabledButtonSprite;
    Sprite disabledButtonSprite;
    std::vector<Ref<Mission>> missions;
    bool conditionsForcedCompleted = false;
    bool WindowIsActive = false;
    std::optional<GameBoosterID> lastReceivedBooster;

    size_t commonMissionsCount() const { return missions.size(); }
    // Needs screen to be set, since the capacity is the number of fields laid out there.
    size_t missionsWindowCapacity() const { return screen->UnlockZonesMissionsFields.size(); }

    void OnInit() override {}
    void ChangeWindowActive() {}
    void SelectRandomMissions() {}
    void InitializeMissions() {}
    void RefreshMissionsBar() {}
    void RefreshMissionsWindow() {}
    void ChangeButtonActive() {}
    void OnConditionComplete() {}
    void OnResultReceive() {}
    void TryCompleteMissions() {}
    void RemoveAllSaves() {}
    void ForceConditionsComplete() {}
};

}  // namespace Cinder
