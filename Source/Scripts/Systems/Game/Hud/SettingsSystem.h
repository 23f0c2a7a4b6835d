#pragma once

#include "Scripts/Screens/SettingsUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Connects the settings panel to the saved switches.
class SettingsSystem final : public Tornel::GameSystemWithScreen<SettingsUIScreen> {
public:
    void OnInit() override;

    void SetPanelActive(bool enabled);
    void ChangeVibrationActive();
    void ChangeMusicActive();

    /// Shows a switch as on or off.
    void ChangeIconColor(bool enable, Button& button);
};

}  // namespace Cinder
