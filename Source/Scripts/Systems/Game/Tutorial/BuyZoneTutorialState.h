#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/Systems/Game/Camera/CameraHold.h"
#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class GameZoneBoundsComponent;

/// Opens a zone for the player with flying coins, while the camera tours it.
class BuyZoneTutorialState final : public TutorialStateSystemBase {
public:
    BuyZoneTutorialState() { targetPointerNeed = false; }

    Ref<UnlockableZoneComponent> targetUnlockableZoneComponent;
    Ref<GameZoneBoundsComponent> disablePlayerZone;
    Vec3 targetPosition;
    CameraFollowProperties followProperties;

    /// The two stops of the tour, and the seconds spent on each.
    Ref<SceneObject> startPosition;
    Ref<SceneObject> endPosition;
    float changeTargetDuration = 2;

    /// Reserved for a hint on the zone's buy button.
    Template<> buyButtonPointerTemplate;

private:
    void OnStateBegin() override;
    void OnCompleteStateForced() override;
    Routine Tour();
    void LookAt(SceneObject& stop);

    CameraHold cameraHold;
};

}  // namespace Cinder
