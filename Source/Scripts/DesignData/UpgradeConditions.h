#pragma once

#include <memory>
#include <vector>

namespace Cinder {

class AssetValue;

struct UpgradeCondition {
    int RequiredScore = 0;
    int NextLevel = 0;
};

/// The score that each next level asks for.
class UpgradeConditions {
public:
    static constexpr const char* AssetName = "Design/UpgradeConditions.json";
    static std::shared_ptr<const UpgradeConditions> Read(const AssetValue& asset);

    std::vector<UpgradeCondition> fireBaseUpgradeConditions;
    std::vector<UpgradeCondition> progressLevelUpgradeConditions;

    /// The condition for leaving a level; the last one where none is listed.
    UpgradeCondition GetFireBaseUpgradeCondition(int currentLevel) const;
    UpgradeCondition GetProgressLevelUpgradeCondition(int currentLevel) const;
};

}  // namespace Cinder
