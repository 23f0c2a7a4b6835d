/*
 * Asks for the banner at start but shows it only after bannerDelay, and makes the button
 * interactable in that same step.
 */
#include "spin.h"

#include "AdsManager.h"
#include "Engine/UI/Button.h"

namespace Cinder {
namespace {
constexpr float bannerDelay = 1;
}

void spin::OnStart() {
    AdsManager::Instance->ShowOpenAppNew();
    AdsManager::Instance->RequestBannerAd();
    After(bannerDelay, [this] { spinactive(); });
}

void spin::spinactive() {
    AdsManager::Instance->ShowBannerAd();
    spinbtn->Interactable = true;
}

}  // namespace Cinder
