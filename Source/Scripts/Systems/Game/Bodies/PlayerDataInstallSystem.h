#pragma once

#include <memory>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class ImprovingObjects;

/// Gives each body the model of its saved level, and takes the runner and the helpers out of the scene for as long as
/// a vehicle is controlled.
class PlayerDataInstallSystem final : public Tornel::GameSystem {
public:
    std::shared_ptr<const ImprovingObjects> improvingObjects;

    void OnInit() override;

    /// A point of the walkable surface near the current body, or failing that the body's own position.
    Vec3 GetHelperPosition();

private:
    void OnControlChange(CurrentControl current);
    void BringBackRunner();
    void HideRunner();
    Vec3 FindCarExit() const;

    float startPlayerY = 0;
};

}  // namespace Cinder
