#pragma once

#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireSourceComponent;

/// Pays for every fire put out.
class ExtinguishingRewardSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    void OnSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs args);
};

}  // namespace Cinder
