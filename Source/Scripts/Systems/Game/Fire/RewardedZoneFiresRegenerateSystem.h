#pragma once

#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireSourceComponent;
class UnlockableZoneComponent;

/// Relights each fire of an open VIP zone some time after it is put out.
class RewardedZoneFiresRegenerateSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    static constexpr float fireSourceRegenerateTime = 12;

    void OnRewardZoneUnlock(UnlockableZoneComponent& zone);
    void OnRewardZoneLock(UnlockableZoneComponent& zone);
    void OnFireLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs args);
};

}  // namespace Cinder
