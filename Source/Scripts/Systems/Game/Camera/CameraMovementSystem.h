#pragma once

#include "Scripts/Data/CameraFollowProperties.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Moves the main camera after the current preset. Other systems decide which that is, and own the presets.
class CameraMovementSystem final : public Tornel::GameSystem {
public:
    float moveSpeed = 6;
    float rotateSpeed = 3;

    /// How fast the camera gathers speed after a preset has slowed it down.
    float propertiesTranslationSpeed = 1.5f;

    Event<ICameraFollowProperties&> OnPropertiesChange;

    Ref<ICameraFollowProperties> FollowProperties() const { return followProperties; }

    /// An empty one is ignored.
    void SetFollowProperties(Ref<ICameraFollowProperties> properties);

    void OnInit() override;
    void OnFixedUpdate() override;

private:
    Ref<SceneObject> cameraTransform;
    Vec3 targetCachedPosition;
    float currentMoveSpeedMultiplier = 0;
    Ref<ICameraFollowProperties> followProperties;
};

}  // namespace Cinder
