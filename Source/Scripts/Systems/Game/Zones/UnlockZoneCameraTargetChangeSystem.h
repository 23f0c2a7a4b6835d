#pragma once

#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/Systems/Game/Camera/CameraHold.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class CameraMovementSystem;
class GameUIScreen;
class UnlockableZoneComponent;
struct UnlockZoneArgs;

/// Shows the player a zone that has just opened: input is locked and the camera is held on the zone for a while.
/// A preset that another system asks for meanwhile takes effect afterwards.
class UnlockZoneCameraTargetChangeSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    /// Its target is set to the zone.
    CameraFollowProperties followProperties;
    float changeTargetDuration = 4;

    /// Has no effect on the camera, whose pace is its own system's.
    float moveSpeed = 2;

    /// Fades the caption that announces a new zone.
    void ChangeUnlockZonePanelAlfa(float alfa);

    void OnInit() override;

private:
    void ChangeTargetToZone(UnlockableZoneComponent& unlockableZone, const UnlockZoneArgs& args);
    void ReturnLastTarget();

    CameraHold cameraHold;
    Tween lastTweener;
};

}  // namespace Cinder
