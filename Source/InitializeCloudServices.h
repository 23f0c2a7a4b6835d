#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Starts the cloud services. Nothing depends on them, so a failure is only logged.
class InitializeCloudServices final : public Component {
public:
    std::string environment = "production";

    void OnStart() override;
};

}  // namespace Cinder
