#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder::Quillet {

/// Keeps the time of the first launch, and notes in the log a return one day later. It outlives scene loads.
class OpenEventScript final : public Component {
public:
    void OnCreate() override;
};

}  // namespace Cinder::Quillet
