#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Cinder::Quillet {

struct QuilletSettings;

/// Starts the layer, once a run. Its object must be at the top of the scene, and outlives scene loads.
class QuilletInternalBehaviour final : public Component {
public:
    static inline Ref<QuilletInternalBehaviour> instance;

    /// Loaded from the asset at creation, unless the scene has done so.
    std::shared_ptr<const QuilletSettings> quilletSettings;

    void OnCreate() override;

private:
    Routine LoadGame();
    static Routine InitNotifications(std::shared_ptr<const QuilletSettings> settings);
    static void PrintSDKInitResult();
};

}  // namespace Cinder::Quillet
