#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// On a building's trigger volume: no booster pickup appears while an object tagged "Player" is inside.
class BuildingTrigger final : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override;
    void OnTriggerExit(SceneObject& other) override;
};

}  // namespace Cinder
