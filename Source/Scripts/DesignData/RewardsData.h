#pragma once

#include <memory>

#include "Engine/UI/Sprite.h"

namespace Cinder {

class AssetValue;

/// The pictures of the buttons that take a reward.
class RewardsData {
public:
    static constexpr const char* AssetName = "Design/Rewards.json";
    static std::shared_ptr<const RewardsData> Read(const AssetValue& asset);

    Sprite RewardWithoutAdButtonSprite;

    /// For a reward that follows an ad.
    Sprite RewardButtonSprite;
    Sprite InactiveRewardButtonSprite;
};

}  // namespace Cinder
