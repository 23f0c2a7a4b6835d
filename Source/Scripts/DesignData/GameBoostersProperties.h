#pragma once

#include <memory>
#include <vector>

#include "Scripts/Data/GameBooster.h"

namespace Cinder {

class AssetValue;

/// The booster of each kind that the pickups and the fortune wheel grant.
class GameBoostersProperties {
public:
    static constexpr const char* AssetName = "Design/Boosters.json";
    static std::shared_ptr<const GameBoostersProperties> Read(const AssetValue& asset);
    static GameBooster ReadBooster(const AssetValue& entry);

    std::vector<GameBooster> GameBoosters;

    /// Throws KeyNotFoundError for a kind that is not listed.
    GameBooster GetGameBooster(GameBoosterID id) const;
};

}  // namespace Cinder
