/*
 * Reads two tables of level-up conditions and answers which one applies to a current level. Both
 * tables go through ReadConditions, which establishes what the later lookups rely on.
 */
#include "Scripts/DesignData/UpgradeConditions.h"

#include "Engine/Core/Asset.h"
#include "Scripts/DesignData/LevelLookup.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {
namespace {

std::vector<UpgradeCondition> ReadConditions(const AssetValue& list) {
    std::vector<UpgradeCondition> conditions;
    for (const AssetValue& entry : list.Items()) {
        entry.AllowOnly({"RequiredScore", "NextLevel"});
        // Levels start at 2 because an entry names the level it leads to, and leaving level 1
        // leads to 2.
        conditions.push_back({.RequiredScore = entry["RequiredScore"].Within(1, Tornel::LargestCount),
                              .NextLevel = entry["NextLevel"].Within(2, Tornel::LargestCount)});
    }
    // An empty table would otherwise make EntryOfLevel throw at the first lookup.
    if (conditions.empty()) list.Fail("at least one condition");
    return conditions;
}

}  // namespace

std::shared_ptr<const UpgradeConditions> UpgradeConditions::Read(const AssetValue& asset) {
    asset.AllowOnly({"fireBaseUpgradeConditions", "progressLevelUpgradeConditions"});
    auto data = std::make_shared<UpgradeConditions>();
    data->fireBaseUpgradeConditions = ReadConditions(asset["fireBaseUpgradeConditions"]);
    data->progressLevelUpgradeConditions = ReadConditions(asset["progressLevelUpgradeConditions"]);
    return data;
}

UpgradeCondition UpgradeConditions::GetFireBaseUpgradeCondition(int currentLevel) const {
    // Level 3 looks for NextLevel 4; if the table ends at 3, its last condition applies again.
    return EntryOfLevel(fireBaseUpgradeConditions, currentLevel + 1, &UpgradeCondition::NextLevel);
}

UpgradeCondition UpgradeConditions::GetProgressLevelUpgradeCondition(int currentLevel) const {
    return EntryOfLevel(progressLevelUpgradeConditions, currentLevel + 1, &UpgradeCondition::NextLevel);
}

}  // namespace Cinder
