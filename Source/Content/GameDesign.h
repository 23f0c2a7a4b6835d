#pragma once

#include <memory>

#include "Engine/Core/Asset.h"

namespace Cinder {

class CameraFollowProperties;
class GameBoostersProperties;
class ImprovesData;
class RewardsData;
class UpgradeConditions;

struct FireSourcesData;

/// The designer data of `Assets/Design` that several systems share.
struct GameDesign {
    /// A wrong asset throws AssetError.
    static GameDesign Load();

    /// Sets a camera preset to the one of that name.
    void ReadCameraPreset(std::string_view name, CameraFollowProperties& preset) const;

    std::shared_ptr<const FireSourcesData> FireLevels;
    std::shared_ptr<const ImprovesData> Economy;
    std::shared_ptr<const UpgradeConditions> Conditions;
    std::shared_ptr<const GameBoostersProperties> Boosters;
    std::shared_ptr<const RewardsData> Rewards;
    AssetValue Camera;
};

}  // namespace Cinder
