/*
 * Keeps the caller's callback while the offer is open and runs it when an ad has paid.
 */
#include "Scripts/Screens/GetZoneByRewardWindow.h"

#include "Engine/UI/Button.h"
#include "Scripts/Screens/RewardedAdScreen.h"

namespace Cinder {

void GetZoneByRewardWindow::OnCreate() {
    getZoneButton->OnClick.Add(this, [this] { offer.Show([this] { OnRewardComplete(); }); });
    closeButton->OnClick.Add(this, [this] { window->SetActive(false); });
}

void GetZoneByRewardWindow::TryGetZone(std::function<void()> callback) {
    _completeGetZoneByReward = std::move(callback);
    rewardedAdScreen->Open();
    window->SetActive(true);
}

void GetZoneByRewardWindow::OnRewardComplete() {
    // Calls a copy, so a callback that replaces the stored function does not destroy itself while
    // running.
    if (const auto complete = _completeGetZoneByReward) complete();
    window->SetActive(false);
}

}  // namespace Cinder
