#pragma once

#include "Scripts/Data/CurrentControl.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Player;

/// Readies the equipment of the three bodies, and hands it the jets of each new model.
class FireExtinguisherInstallSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    void Install(CurrentControl control);
    void OnPlayerChange(CurrentControl control, Player& body);
    void OnConfigValuesChange();
};

}  // namespace Cinder
