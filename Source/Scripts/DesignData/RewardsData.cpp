/*
 * Builds the reward buttons' pictures by making a Sprite from the string under each of three keys.
 * The result is shared as const, so its readers cannot alter it.
 */
#include "Scripts/DesignData/RewardsData.h"

#include "Engine/Core/Asset.h"

namespace Cinder {

std::shared_ptr<const RewardsData> RewardsData::Read(const AssetValue& asset) {
    const auto sprite = [&asset](std::string_view name) { return Sprite(asset[name].As<std::string>()); };
    auto data = std::make_shared<RewardsData>();
    data->RewardWithoutAdButtonSprite = sprite("RewardWithoutAdButtonSprite");
    data->RewardButtonSprite = sprite("RewardButtonSprite");
    data->InactiveRewardButtonSprite = sprite("InactiveRewardButtonSprite");
    return data;
}

}  // namespace Cinder
