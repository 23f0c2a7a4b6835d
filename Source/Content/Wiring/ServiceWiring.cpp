#include "Content/GameParts.h"
#include "Content/Interface/ServiceScreens.h"
#include "Engine/UI/Button.h"
#include "RateUsController.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Systems/Game/Services/InternetCheckSystem.h"
#include "Scripts/Systems/Game/Services/NoAdsBuySystem.h"
#include "spin.h"

namespace Cinder {

void WireServices(const GameParts& parts) {
    auto& networkGuard = parts.System<InternetCheckSystem>();
    const NoNetworkPopup popup = BuildNoNetworkPopup();
    networkGuard.noInternetPopup = popup.Root;
    networkGuard.retryButton = popup.Retry;

    parts.Hud.Main->CompleteZoneUIScreen->_rateUsController = BuildRatingDialog();

    AdRewardsUIScreen& adRewards = BuildAdRewardsScreen(NoAdsBuySystem::CoinsForAd);
    adRewards.CoinsButton->OnClick.Add(&parts.System<NoAdsBuySystem>(), &NoAdsBuySystem::RewardCoins);

    // Here and not in the loading scene: the ad manager makes its banner anew, hidden, one second after it starts,
    // and only a banner shown later than that stays.
    adRewards.Object().Add<spin>().spinbtn = adRewards.CoinsButton;
}

}  // namespace Cinder
