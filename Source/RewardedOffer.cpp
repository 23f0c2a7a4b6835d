/*
 * Ties one waiting grant to the shared rewarded-ad event through a listener token.
 */
#include "RewardedOffer.h"

#include "AdsManager.h"

namespace Cinder {

void RewardedOffer::Show(std::function<void()> grant) {
    Cancel();
    listener = AdsManager::OnRewardedAdCompletedEvent->Add(this, [this, grant = std::move(grant)] {
        // Stops listening before granting, so a grant that calls Show again keeps its new
        // listener.
        Cancel();
        grant();
    });
    AdsManager::Instance->ShowRewardedAd();
}

void RewardedOffer::Cancel() {
    AdsManager::OnRewardedAdCompletedEvent->Remove(std::exchange(listener, ListenerToken::None));
}

}  // namespace Cinder
