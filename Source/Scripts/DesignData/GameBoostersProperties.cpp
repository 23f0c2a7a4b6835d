/*
 * Reads the boosters from a design asset into a shared read-only table and looks them up by id.
 * Read builds the entries one by one with ReadBooster, then checks the list as a whole.
 */
#include "Scripts/DesignData/GameBoostersProperties.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Scripts/DesignData/ReadEnum.h"

namespace Cinder {

std::shared_ptr<const GameBoostersProperties> GameBoostersProperties::Read(const AssetValue& asset) {
    asset.AllowOnly({"GameBoosters"});
    auto data = std::make_shared<GameBoostersProperties>();
    for (const AssetValue& entry : asset["GameBoosters"].Items()) data->GameBoosters.push_back(ReadBooster(entry));
    // Compares the ids across entries, which ReadBooster cannot do, as it sees one at a time.
    ExpectEachOnce(asset["GameBoosters"], "GameBoosterID", ValuesOf<GameBoosterID>());
    return data;
}

GameBooster GameBoostersProperties::ReadBooster(const AssetValue& entry) {
    constexpr int longestDuration = 99 * 3600;  // what a count-down can show
    constexpr float largestMultiplier = 100;

    entry.AllowOnly({"GameBoosterID", "Duration", "Multiplier", "AnaliticsName"});
    return {.GameBoosterID = ReadEnum<GameBoosterID>(entry["GameBoosterID"]),
            .Duration = entry["Duration"].Within(1, longestDuration),
            .Multiplier = entry["Multiplier"].Within(1.0f, largestMultiplier),
            .AnaliticsName = entry["AnaliticsName"].As<std::string>()};
}

GameBooster GameBoostersProperties::GetGameBooster(GameBoosterID id) const {
    const auto booster = std::ranges::find(GameBoosters, id, &GameBooster::GameBoosterID);
    if (booster == GameBoosters.end()) throw KeyNotFoundError();
    // Returns a copy, so the caller may change it without touching the shared table.
    return *booster;
}

}  // namespace Cinder
