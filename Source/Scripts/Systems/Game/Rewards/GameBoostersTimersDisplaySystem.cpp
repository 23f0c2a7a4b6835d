/*
 * Listens to the shared booster data: activation starts a tween that writes the remaining seconds
 * to the screen, and its completion asks the same data to deactivate the booster. Deactivation
 * stops the tween and removes the timer.
 */
#include "Scripts/Systems/Game/Rewards/GameBoostersTimersDisplaySystem.h"

namespace Cinder {

void GameBoostersTimersDisplaySystem::OnInit() {
    GameData->GameBoostersData.OnBoosterActivate.Add(this, &GameBoostersTimersDisplaySystem::OnBoosterActivate);
    GameData->GameBoostersData.OnBoosterDeactivate.Add(this, &GameBoostersTimersDisplaySystem::OnBoosterDeactivate);
}

void GameBoostersTimersDisplaySystem::OnBoosterActivate(const GameBooster& gameBooster) {
    const GameBoosterID id = gameBooster.GameBoosterID;
    const auto show = [this, id](int seconds) { screen->GameBoostersTimersWindow->SetTimer(seconds, id); };

    show(gameBooster.Duration);
    // The value falls linearly from Duration to 0 over Duration seconds, so it equals the time
    // left: 12 seconds into a booster of 30 it stands at about 18.
    countdowns[id] = Tweens::Value(*this, gameBooster.Duration, 0, static_cast<float>(gameBooster.Duration), show)
                         .With(Ease::Linear)
                         .OnComplete([this, id] { DeactivateBooster(id); });
}

void GameBoostersTimersDisplaySystem::OnBoosterDeactivate(const GameBooster& gameBooster) {
    // A booster ended early must not be deactivated again by its old tween.
    countdowns[gameBooster.GameBoosterID].Kill();
    screen->GameBoostersTimersWindow->Remove(gameBooster.GameBoosterID);
}

void GameBoostersTimersDisplaySystem::DeactivateBooster(GameBoosterID gameBoosterID) {
    GameData->GameBoostersData.DeactivateBooster(gameBoosterID);
}

}  // namespace Cinder
