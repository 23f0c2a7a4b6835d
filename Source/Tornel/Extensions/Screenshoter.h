#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Keyboard.h"
#include "Engine/Scene/Component.h"

namespace Cinder::Tornel {

/// The designers' settings for store screenshots. It does nothing in the running game.
class Screenshoter final : public Component {
public:
    Key screenshotKey = Key::Space;
    std::vector<glm::ivec2> targetResolutions;
    std::string path;

    int ExecutionOrder() const override { return 10; }
};

}  // namespace Cinder::Tornel
