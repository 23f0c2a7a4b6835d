#pragma once

#include "Engine/Core/Event.h"

namespace Cinder {

/// Lets the reward systems tell each other of their pickups. None of them does at present.
class RewardsProcessData {
public:
    Event<> OnHelicopterRewardSpawn;
    Event<> OnGameBoosterRewardSpawn;
    bool AnyRewardInProcess = false;

    void HelicopterRewardSpawn() const { OnHelicopterRewardSpawn.Raise(); }
    void GameBoosterRewardSpawn() const { OnGameBoosterRewardSpawn.Raise(); }
};

}  // namespace Cinder
