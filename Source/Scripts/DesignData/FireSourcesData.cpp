/*
 * Builds the table of fire levels from a design asset and looks rows up by level. Read takes the
 * rows in order, turns each level name into its enum value, resolves the three effect names
 * through the function it is given, and holds the numbers to limits. A repeated level and an empty
 * table are reported through Fail.
 */
#include "Scripts/DesignData/FireSourcesData.h"

#include <algorithm>

#include "Engine/Core/Asset.h"

namespace Cinder {
namespace {

constexpr float easiestDifficulty = 0.01f;  // the spray is divided by it
constexpr float hardestDifficulty = 100;
constexpr float largestReward = 1e6f;

}  // namespace

FireSourcesData FireSourcesData::Read(const AssetValue& asset, const EffectByName& effect) {
    asset.AllowOnly({"levels"});
    FireSourcesData data;
    for (const AssetValue& row : asset["levels"].Items()) {
        row.AllowOnly({"level", "fire", "bigFire", "smoke", "difficulty", "reward"});
        const FireLevel level = ReadLevel(row["level"]);
        // The lookup stops at the first match, so a second row for a level would never be used.
        if (std::ranges::count(data.fireSourceLevels, level, &FireSourceLevelData::FireLevel) > 0) {
            row["level"].Fail("a level that is not listed yet");
        }
        data.fireSourceLevels.push_back({
            .FireLevel = level,
            .FireEffect = effect(row["fire"].As<std::string>()),
            .BigFireEffect = effect(row["bigFire"].As<std::string>()),
            .FireSmokeEffect = effect(row["smoke"].As<std::string>()),
            .ExtinguishingDifficulty = row["difficulty"].Within(easiestDifficulty, hardestDifficulty),
            .ExtinguishingReward = row["reward"].Within(0.0f, largestReward),
        });
    }
    // GetFireSourceLevel falls back on row 0, so there has to be one.
    if (data.fireSourceLevels.empty()) asset["levels"].Fail("at least one level");
    return data;
}

FireLevel FireSourcesData::ReadLevel(const AssetValue& name) {
    return name.OneOf<FireLevel>({{"Level_1", FireLevel::Level_1},
                                  {"Level_2", FireLevel::Level_2},
                                  {"Level_3", FireLevel::Level_3},
                                  {"Level_4", FireLevel::Level_4},
                                  {"Level_5", FireLevel::Level_5},
                                  {"For_Tutorial", FireLevel::For_Tutorial}});
}

const FireSourceLevelData& FireSourcesData::GetFireSourceLevel(FireLevel targetlevel) const {
    const auto row = std::ranges::find(fireSourceLevels, targetlevel, &FireSourceLevelData::FireLevel);
    // On a table without rows, at(0) throws std::out_of_range. The reference points into the
    // vector and holds only while the table is left unchanged.
    return row != fireSourceLevels.end() ? *row : fireSourceLevels.at(0);
}

}  // namespace Cinder
