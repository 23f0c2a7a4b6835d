/*
 * Presses the buttons of whatever covers the game, after a pause for reading. Service views are
 * recognised by the application being paused, the game's windows by the joystick being out of
 * reach. Each kind has its own frame counter, which returns to 0 once nothing of that kind is in
 * front, so the next window gets a full pause again. The finger is lifted first, as a held stick
 * would otherwise go on steering.
 */
#include "TestPlayer/Dialogs.h"

#include "Content/Interface/ServiceViews.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Platform/Application.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/GameBoostersReceiveWindow.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "TestPlayer/Finger.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

/// A person looks at a window before pressing anything.
constexpr int readingFrames = 70;

CompleteZoneUIScreen& ZonePanel() {
    return *Tornel::UIManager::GetUIScreen<GameUIScreen>().CompleteZoneUIScreen;
}

}  // namespace

std::string_view Dialogs::AnswerServices() {
    if (!application.IsPaused()) {
        framesBehindService = 0;
        return {};
    }
    finger.Lift();
    if (!views) views = Scene::Current().Find<ServiceViews>();
    if (++framesBehindService > readingFrames) {
        // Both are tried in every frame after the pause; Tap ignores a button that cannot be
        // pressed.
        for (const Ref<Button>& answer : {views->AllowButton, views->ContinueButton}) finger.Tap(*answer);
        if (ads == AdPolicy::Close) finger.Tap(*views->SkipButton);
    }
    return views->ShowsConsentForm() ? "consent" : "ad";
}

std::string_view Dialogs::AnswerGame() {
    const Button& booster = *Tornel::UIManager::GetUIScreen<RewardedAdScreen>().GameBoosterReceiveWindow->RewardButton;
    const bool takesBooster = (WantsBooster || ads == AdPolicy::Watch) && Finger::CanPress(booster);
    // The booster is checked as well because its offer counts even while the joystick can still be
    // reached.
    if (!takesBooster && Finger::CanSteer()) {
        framesBehindWindow = 0;
        askedForAd = false;
        return {};
    }

    finger.Lift();
    const bool hasRead = ++framesBehindWindow > readingFrames;
    if (takesBooster) {
        if (hasRead) finger.Tap(booster);
        return "booster-offer";
    }
    if (ZonePanel().IsShowing()) {
        if (hasRead) AnswerZonePanel();
        return "zone-complete";
    }
    for (const std::string_view name : {"Claim", "Close"}) {
        const Button* button = Finger::FindPressable(name);
        if (button == nullptr) continue;
        if (hasRead) finger.Tap(*button);
        return name == "Claim" ? "daily-reward" : "window";
    }
    return "waiting";
}

void Dialogs::AnswerZonePanel() {
    if (ads != AdPolicy::None && !askedForAd) {
        // Tap can refuse, and then the request is repeated in the next frame. Once it succeeds,
        // the pause starts anew before the other button is tried.
        askedForAd = finger.Tap(*ZonePanel()._rewardButton);
        framesBehindWindow = askedForAd ? 0 : framesBehindWindow;
    } else {
        finger.Tap(*ZonePanel()._interButton);
    }
}

}  // namespace Cinder
