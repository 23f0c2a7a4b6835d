#pragma once

#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Runs the money counter toward the wallet's value, the faster the further it has to go.
class MoneyUpdateSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    int addMoney = 0;

    void OnInit() override;
    void OnUpdate() override;

private:
    float lastCount = 0;
    float lastCountInt = 0;
};

}  // namespace Cinder
