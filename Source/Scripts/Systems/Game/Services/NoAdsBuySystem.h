#pragma once

#include "RewardedOffer.h"
#include "Scripts/Screens/AdRewardsUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// What the ad-reward buttons do. The scene binds them.
class NoAdsBuySystem final : public Tornel::GameSystemWithScreen<AdRewardsUIScreen> {
public:
    static constexpr int CoinsForAd = 100;

    /// Coins for a rewarded ad. Without one loaded it shows an interstitial, which pays nothing.
    void RewardCoins();
    void Ad_100_Coins();
    void Showinter();

private:
    RewardedOffer coinsOffer;
};

}  // namespace Cinder
