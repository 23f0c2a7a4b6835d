#pragma once

#include <vector>

#include "Scripts/Data/GameBooster.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class UnlockableZoneComponent;

/// Grants boosters for as long as a VIP zone is open.
class VipZoneBoosterSystem final : public Tornel::GameSystem {
public:
    /// Their own durations are ignored.
    std::vector<GameBooster> rewardZoneBoosters;

    void OnInit() override;

private:
    void OnRewardZoneUnlock(UnlockableZoneComponent& unlockableZoneComponent);
};

}  // namespace Cinder
