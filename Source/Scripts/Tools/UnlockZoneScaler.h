#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {

/// A designer's tool that fits a zone's barrier strip, collider and lawn to its corner pillars. It finds them by name:
/// "Strip" and every "pillar" among its children, "SceneObject" and "GrassPlane" among its siblings.
class UnlockZoneScaler final : public Component {
public:
    bool enable = false;

    void OnEnable() override;

private:
    void OnFrame() override;

    Ref<SceneObject> strip;
    Ref<SceneObject> collider;
    Ref<SceneObject> grass;
    std::vector<Ref<SceneObject>> pillars;
};

/// Marks a zone that is laid out without the tool.
class UnlockZoneScalerNew final : public Component {};

}  // namespace Cinder
