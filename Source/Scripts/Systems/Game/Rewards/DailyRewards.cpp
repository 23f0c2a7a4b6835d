/*
 * Pays out the calendar's rewards by passing them to the shared player and game data: money to the
 * wallet, boosters to the active set or the free stock, and helpers to the helpers' data. None of
 * these methods saves the game; DailyRewardSystem does so after a claim.
 */
#include "Scripts/Systems/Game/Rewards/DailyRewards.h"

#include "Engine/UI/Button.h"
#include "Scripts/Screens/DailyRewardUIScreen.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

using Tornel::Bootstrap;

void ClaimMoneyDailyReward::ClaimReward() const {
    Bootstrap::PlayerData->Wallet.AddMoney(static_cast<float>(Money));
    // The money is already in the wallet, so the flag affects the animation alone.
    if (!WithCointsAnimation) return;
    const Vec2 button(Tornel::UIManager::GetUIScreen<DailyRewardUIScreen>().ClaimButton->Position());
    Bootstrap::GetSystem<CoinsAnimationSystem>().ProduceCoinsAnimation(button);
}

void GetBoosterDailyReward::ClaimReward() const {
    Bootstrap::GameData->GameBoostersData.ActivateBooster(GameBooster);
}

void ClaimDayBoosterReward::ClaimReward() const {
    Bootstrap::GameData->GameBoostersData.ActivateBooster(_gameBooster);
}

void GetBoostersStockDailyReward::ClaimReward() const {
    Bootstrap::PlayerData->FreeGameBoostersStockData.AddFreeBoosters(GameBoosterID, GameBoostersCount);
}

void GetHelpersDailyReward::ClaimReward() const {
    // Helpers are added one call at a time; a count of zero or less adds none.
    for (int i = 0; i < HelpersCount; ++i) Bootstrap::PlayerData->HelpersData.BuyHelper();
}

}  // namespace Cinder
