/*
 * Checks the network as soon as the system is enabled and then at a fixed interval, and pauses or
 * resumes the game when the result changes.
 */
#include "Scripts/Systems/Game/Services/InternetCheckSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Platform/Platform.h"
#include "Platform/Services/DeviceServices.h"

namespace Cinder {

void InternetCheckSystem::CheckInternet() {
    const bool offline = Platform::Services().Network->Current() == NetworkReachability::NotReachable;
    if (offline && retryButton) retryButton->Interactable = true;
    SetPopupShown(offline);
}

void InternetCheckSystem::CheckInternetAndRetry() {
    // Locked for the check; CheckInternet unlocks it if the device is still offline.
    if (retryButton) retryButton->Interactable = false;
    CheckInternet();
}

void InternetCheckSystem::OnEnable() {
    Log::Info("InternetCheckSystem OnInit called!");
    if (retryButton) retryButton->OnClick.Add(this, &InternetCheckSystem::CheckInternetAndRetry);
    if (noInternetPopup) noInternetPopup->SetActive(false);
    Start(Poll());
}

Routine InternetCheckSystem::Poll() {
    while (true) {
        CheckInternet();
        // The wait must be in real time: with the time scale at 0, a wait in game time would never
        // end and the popup would stay.
        co_await RealSeconds(checkInterval);
    }
}

void InternetCheckSystem::SetPopupShown(bool shown) {
    // Only a change touches the time scale, which an ad may have set.
    if (!noInternetPopup || noInternetPopup->IsActive() == shown) return;
    noInternetPopup->SetActive(shown);
    Time::SetScale(shown ? 0 : 1);
}

}  // namespace Cinder
