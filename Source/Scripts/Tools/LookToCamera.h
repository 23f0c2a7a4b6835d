#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class ModelPart;

/// Turns a flat picture in the world about the vertical, so that it faces the camera.
class LookToCamera final : public Component {
public:
    bool _isLocalRotation = false;
    Ref<ModelPart> _mySprite;

    void OnStart() override;

private:
    void OnFrame() override;

    Ref<SceneObject> _cam;
};

}  // namespace Cinder
