#pragma once

#include "Scripts/Data/ResourceStorageState.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

struct GameBooster;

/// Makes every tank endless while that booster lasts.
class ExtinguisherStockStateSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    void ChangeTanks(const GameBooster& booster, ResourceStorageState state);
};

}  // namespace Cinder
