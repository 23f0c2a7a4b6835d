/*
 * Pays into the wallet when a source in one of the fire zones is put out, scaling the zone's
 * reward by who did the work.
 */
#include "Scripts/Systems/Game/Fire/ExtinguishingRewardSystem.h"

#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"

namespace Cinder {
namespace {

constexpr float helperRewardFactor = 0.75f;
constexpr float carRewardFactor = 1.15f;

// The runner and the helicopter fall through to a factor of 1. A reward of 20 pays 15 for a
// helper, 23 for the car and 20 for the rest.
float RewardFactor(ExtinguishingType type) {
    if (type == ExtinguishingType::Helper) return helperRewardFactor;
    return type == ExtinguishingType::Car ? carRewardFactor : 1;
}

}  // namespace

void ExtinguishingRewardSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.FireZones()) {
        zone->OnSourceLuquidate.Add(this, &ExtinguishingRewardSystem::OnSourceLiquidate);
    }
}

void ExtinguishingRewardSystem::OnSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs args) {
    // Read when the fire goes out, so the zone's level at that moment sets the pay.
    const float reward = fireSource.AttachedFireZone->CurrentFireSourceLevelData.ExtinguishingReward;
    PlayerData->Wallet.AddMoney(RewardFactor(args.ExtinguishingType) * reward);
}

}  // namespace Cinder
