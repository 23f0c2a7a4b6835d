/*
 * Spawns a body for each saved helper record at the start and for each purchase, and swaps the
 * body when a record's level changes. Both spawn paths take their model from ModelOf and subscribe
 * the record to OnHelperLevelChange, so later levels go through a single handler.
 */
#include "Scripts/Systems/Game/Helpers/HelpersInstallSystem.h"

#include "Engine/Core/Random.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/Extensions/Markers.h"

namespace Cinder {

void HelpersInstallSystem::OnInit() {
    PlayerData->HelpersData.OnHelperBought.Add(this, &HelpersInstallSystem::OnHelperBought);
    InitializeHelpers();
}

const Template<Helper>& HelpersInstallSystem::ModelOf(int level) const {
    // Checks only that there is a level table with entries; finding the entry for a level is left
    // to GetHelperImproveData.
    if (!improveObjects || improveObjects->HelpersImproveLevels.empty())
        throw NullReferenceError("Helper data not set");
    return improveObjects->GetHelperImproveData(level).ImproveObject;
}

void HelpersInstallSystem::InitializeHelpers() {
    helpersInstalSpawnPositions = TakeMarkedPoints(helpersInstalSpawnPositionsParent.Get());
    PlayerData->HelpersData.InitializeEvents();
    for (const auto& record : PlayerData->HelpersData.HelpersProperties()) {
        const Template<Helper>& model = ModelOf(record->HelperLevel());
        // The point is picked anew for each record, so two helpers may start at the same one.
        record->SetHelper(model.Spawn({.Position = Random().Pick(helpersInstalSpawnPositions)}), true);
        record->OnHelperLevelChange.Add(this, &HelpersInstallSystem::OnHelperLevelChange);
    }
}

void HelpersInstallSystem::OnHelperBought() {
    // The body is spawned before its record exists, so the level is given as 1 instead of being
    // read from the record.
    HelperProperties& record = PlayerData->HelpersData.AddHelper(ModelOf(1).Spawn({.Position = helperSpawnPosition}));
    record.OnHelperLevelChange.Add(this, &HelpersInstallSystem::OnHelperLevelChange);
}

void HelpersInstallSystem::OnHelperLevelChange(HelperProperties& helperProperties) {
    helperProperties.ReplaceHelper(ModelOf(helperProperties.HelperLevel()));
}

}  // namespace Cinder
