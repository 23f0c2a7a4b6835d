#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class ComingHouseComponent;
class GameZoneBoundsComponent;

/// Fill the tank at the hydrant, which unbars the house, then go in and put out its fire on a tank that stays full.
class ExtinguishHouseFireTutorialState final : public TutorialStateSystemBase {
public:
    Ref<UnlockableZoneComponent> targetLockedZone;
    Ref<FireZone> targetFireZone;
    Ref<GameZoneBoundsComponent> hydrantZone;
    Ref<ComingHouseComponent> targetHouseComponent;
    Ref<SceneObject> houseBlockObject;
    Vec3 zonePosition;
    Vec3 hydrantPosition;
    Vec3 houseDoorPosition;

    void ChangeRotatePointerActive(bool active) { ChangePointerNeed(active); }

    std::optional<Vec3> CurrentTarget() const override { return currentTarget; }

private:
    static constexpr float toleratedShortfall = 5;

    void OnStateBegin() override;
    void SetCurrentTarget(const std::optional<Vec3>& newTarget) override { currentTarget = newTarget; }
    void OnFireZoneEnter();
    void OnStockEnd();
    void OnStockFull();
    void KeepTankFull() const;
    void OnZoneLiquidate();
    void SetHouseOpen(bool open) const;
    void StopWaitingForWater();

    /// The hydrant, the house door or none, by how far the step has come.
    std::optional<Vec3> currentTarget;
};

}  // namespace Cinder
