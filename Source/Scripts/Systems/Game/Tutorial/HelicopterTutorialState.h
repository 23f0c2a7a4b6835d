#pragma once

#include <memory>

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class CompleteZoneUIScreen;
class GameBoostersProperties;

/// Take the helicopter's pickup and put out a zone from the air. Whoever lets the pickup go does it on foot.
class HelicopterTutorialState final : public TutorialStateSystemBase {
public:
    std::shared_ptr<const GameBoostersProperties> boostersProperties;
    Ref<UnlockableZoneComponent> targetZone;
    Ref<FireZone> fireZone;
    Ref<CompleteZoneUIScreen> zoneUIScreen;

    /// Only arranges for the zone to open when the zone-complete panel next hides.
    void CompleteStateForced() override;

private:
    static constexpr float pickupDelay = 0.1f;

    void OnStateBegin() override;
    Routine Activate();
    void PointAtPickup();
    void SetHelperZoneTarget();
    void MoveCamera();
    void OnZoneLiquidate();
    bool CheckTargetZone() const;

    RunningRoutine activation;
};

}  // namespace Cinder
