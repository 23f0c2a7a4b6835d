#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Data/FireLevel.h"

namespace Cinder {

class AssetValue;
class ParticleEffect;

/// How the fires of one level look, resist and pay.
struct FireSourceLevelData {
    Cinder::FireLevel FireLevel = Cinder::FireLevel::Level_1;
    Template<ParticleEffect> FireEffect;     ///< For sources on the ground.
    Template<ParticleEffect> BigFireEffect;  ///< For sources on a house.
    Template<ParticleEffect> FireSmokeEffect;
    float ExtinguishingDifficulty = 1;  ///< The spray is divided by it.
    float ExtinguishingReward = 0;      ///< Money for each source put out.
};

/// The designer's table of fire levels.
struct FireSourcesData {
    using EffectByName = std::function<Template<ParticleEffect>(const std::string& name)>;

    static constexpr const char* AssetName = "Design/FireLevels.json";

    static FireSourcesData Read(const AssetValue& asset, const EffectByName& effect);

    /// A level as assets write it: "Level_1" to "Level_5" or "For_Tutorial".
    static FireLevel ReadLevel(const AssetValue& name);

    /// The first row stands in for a level that is not listed.
    const FireSourceLevelData& GetFireSourceLevel(FireLevel targetlevel) const;

    std::vector<FireSourceLevelData> fireSourceLevels;
};

}  // namespace Cinder
