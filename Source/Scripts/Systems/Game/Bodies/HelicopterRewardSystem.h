#pragma once

#include "Scripts/Screens/RewardedAdScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Hands control to the helicopter for as long as its booster is active.
class HelicopterRewardSystem final : public Tornel::GameSystemWithScreen<RewardedAdScreen> {
public:
    void OnInit() override;

private:
    void OnBoosterActivate(const GameBooster& gameBooster);
    void OnBoosterDeactivate(const GameBooster& gameBooster);
    void HandOver(CurrentControl control);

    CurrentControl lastControl = CurrentControl::Running_Player;
};

}  // namespace Cinder
