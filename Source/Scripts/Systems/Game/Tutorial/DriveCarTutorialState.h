#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class GameZoneBoundsComponent;
class GarageImprovementsSystem;

/// Get into the fire engine. The garage then stays shut until the tutorial ends.
class DriveCarTutorialState final : public TutorialStateSystemBase {
public:
    DriveCarTutorialState() { targetPointerNeed = false; }

    Ref<GameZoneBoundsComponent> garageZone;
    Vec3 targetPosition;
    Ref<SceneObject> drivePointer;

    /// Hidden once the player is in the engine. Not so when a saved game resumes, as that begins on foot.
    Ref<SceneObject> driveButtonParent;
    Ref<SceneObject> _finger;

    /// The garage's shop, found when the step begins.
    Ref<GarageImprovementsSystem> garageImprovementsSystem;

private:
    void OnStateBegin() override;
    void OnCompleteStateForced() override { Start(DeactivateGarage()); }
    void OnControlChange(CurrentControl control);
    Routine DeactivateGarage();
};

}  // namespace Cinder
