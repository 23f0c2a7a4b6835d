#pragma once

#include "Scripts/Systems/Game/Camera/SightHiding.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class CameraMovementSystem;

/// Keeps the steered body in view: once the camera has moved in a frame, hides the scenery that stands between the
/// camera and the body. While the camera looks at something else, as when it shows a zone opening, it hides nothing
/// more and lets what it hid show again.
class SightHideSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;
    void OnLateUpdate() override;

    const SightHiding& Hiding() const { return hiding; }

    /// What the last step took of the processor's time, for the benchmark.
    double LastStepMilliseconds() const { return lastStepMilliseconds; }

private:
    const SceneObject* FollowedBody() const;

    Ref<CameraMovementSystem> cameraMovementSystem;
    SightHiding hiding;
    double lastStepMilliseconds = 0;
};

}  // namespace Cinder
