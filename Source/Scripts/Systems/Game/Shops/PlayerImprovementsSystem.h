/*
 * Fits the shared shop logic to the firefighter, who needs no purchase first.
 */
#pragma once

#include "Scripts/Systems/Game/Shops/ImprovementSystemBase.h"

namespace Cinder {

/// The firefighter's shop.
class PlayerImprovementsSystem final : public ImprovementSystemBase {
private:
    ImprovementsUIScreenBase& Screen() const override;
    // Level changes are subscribed after Init, so the level already reached is applied here.
    void Init() override { OnExtinguisherImprove(Equipment().ImprovementLevel()); }
    Template<Player> GetImprovedPlayer(int improveLevel) const override;
};

}  // namespace Cinder
