#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Cinder {

class Collider;

/// A trigger volume in a building. The player's first step into it is reported to the analytics service.
class TriggersCollider final : public Component {
public:
    /// The preference key that marks the report as sent; volumes that share a key share one report.
    std::string _key;
    Ref<Collider> triggerCollider;

    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace Cinder
