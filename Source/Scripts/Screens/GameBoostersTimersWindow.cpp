/*
 * Shows each booster's remaining time; one seconds field serves all timers and holds the latest
 * value set.
 */
#include "Scripts/Screens/GameBoostersTimersWindow.h"

#include <algorithm>

#include "Engine/UI/Label.h"
#include "Scripts/Extensions/TimingExtensions.h"

namespace Cinder {

void GameBoostersTimersWindow::OnCreate() {
    for (const BoosterImage& timer : boosterImagesTimers) RefreshImage(timer);
}

void GameBoostersTimersWindow::SetTimer(int seconds, GameBoosterID gameBoosterID) {
    const auto timer = std::ranges::find(boosterImagesTimers, gameBoosterID, &BoosterImage::GameBoosterID);
    if (timer == boosterImagesTimers.end()) return;
    timer->TimerText->SetText(TimingExtensions::SecsToMins(seconds, true));
    // Must precede RefreshImage, which reads the field: Remove's -1 hides the timer this way.
    currentSecondsValue = seconds;
    RefreshImage(*timer);
}

void GameBoostersTimersWindow::RefreshImage(const BoosterImage& boosterImage) const {
    boosterImage.TimerParent->SetActive(currentSecondsValue > 0);
}

}  // namespace Cinder
