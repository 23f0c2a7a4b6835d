#pragma once

#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameZoneTextComponent;

/// Scrolls the labels painted on the ground.
class GameZoneTextOffcetChangeSystem final : public Tornel::GameSystem {
public:
    /// Texture widths a second.
    float offcetSpeed = 0.1f;

    void OnInit() override;
    void OnUpdate() override;

private:
    std::vector<Ref<GameZoneTextComponent>> gameZoneTextComponents;
};

}  // namespace Cinder
