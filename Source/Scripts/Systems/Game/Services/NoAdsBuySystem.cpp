/*
 * Pays the coins from the rewarded ad's callback, which cancels the offer before it adds the money
 * to the wallet.
 */
#include "Scripts/Systems/Game/Services/NoAdsBuySystem.h"

#include "AdsManager.h"

namespace Cinder {

void NoAdsBuySystem::RewardCoins() {
    if (AdsManager::Instance->isRewardedAdLoaded()) {
        coinsOffer.Show([this] { Ad_100_Coins(); });
    } else {
        Showinter();
    }
}

void NoAdsBuySystem::Ad_100_Coins() {
    coinsOffer.Cancel();
    PlayerData->Wallet.AddMoney(CoinsForAd);
}

void NoAdsBuySystem::Showinter() {
    AdsManager::Instance->ShowVideoInterstitialAd();
}

}  // namespace Cinder
