#pragma once

#include "Engine/Core/Ref.h"

namespace Cinder {

class CameraMovementSystem;
class ICameraFollowProperties;

/// Keeps the camera on one preset for a show. The last preset that anyone else asks for meanwhile takes effect when
/// the show ends; without one, the preset from before it comes back.
class CameraHold final : public Tracked {
public:
    void Begin(ICameraFollowProperties& preset);
    void End();

private:
    void BlockOtherPropertiesChanges(ICameraFollowProperties& requested);

    Ref<CameraMovementSystem> cameraMovementSystem;
    Ref<ICameraFollowProperties> heldProperties;
    Ref<ICameraFollowProperties> lastFollowProperties;
    Ref<ICameraFollowProperties> blockedFollowProperties;
};

}  // namespace Cinder
