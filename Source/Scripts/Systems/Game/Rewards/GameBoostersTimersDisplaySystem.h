#pragma once

#include <map>

#include "Scripts/Screens/RewardedAdScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Counts every active booster down on the screen and ends it when its time is up. A kind has one count-down, which
/// ends with the booster however that ends.
class GameBoostersTimersDisplaySystem final : public Tornel::GameSystemWithScreen<RewardedAdScreen> {
public:
    void OnInit() override;

private:
    void OnBoosterActivate(const GameBooster& gameBooster);
    void OnBoosterDeactivate(const GameBooster& gameBooster);
    void DeactivateBooster(GameBoosterID gameBoosterID);

    std::map<GameBoosterID, Tween> countdowns;
};

}  // namespace Cinder
