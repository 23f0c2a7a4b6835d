/*
 * Binds the panel's buttons to handlers at start, draws both switch icons from the settings and
 * leaves the panel closed. A click on a switch flips the setting first and then redraws its icon
 * from the value read back.
 */
#include "Scripts/Systems/Game/Hud/SettingsSystem.h"

namespace Cinder {

void SettingsSystem::OnInit() {
    const SettingsPanel& panel = screen->SettingsPanel;
    panel.OpenButton->OnClick.Add(this, [this] { SetPanelActive(true); });
    panel.CloseButton->OnClick.Add(this, [this] { SetPanelActive(false); });
    panel.VibroButton->OnClick.Add(this, &SettingsSystem::ChangeVibrationActive);
    panel.MusicButton->OnClick.Add(this, &SettingsSystem::ChangeMusicActive);

    // The handlers redraw an icon only after a click, so the first state has to be drawn here.
    ChangeIconColor(PlayerData->GameSettings.VibrationEnable(), *panel.VibroButton);
    ChangeIconColor(PlayerData->GameSettings.MusicEnable(), *panel.MusicButton);
    SetPanelActive(false);
}

void SettingsSystem::SetPanelActive(bool enabled) {
    screen->SettingsPanel.PanelParent->SetActive(enabled);
}

void SettingsSystem::ChangeVibrationActive() {
    GameSettings& settings = PlayerData->GameSettings;
    settings.SetVibrationEnable(!settings.VibrationEnable());
    ChangeIconColor(settings.VibrationEnable(), *screen->SettingsPanel.VibroButton);
}

void SettingsSystem::ChangeMusicActive() {
    GameSettings& settings = PlayerData->GameSettings;
    settings.SetMusicEnable(!settings.MusicEnable());
    ChangeIconColor(settings.MusicEnable(), *screen->SettingsPanel.MusicButton);
}

// Both switches share one pair of sprites; the button passed in decides whose icon changes.
void SettingsSystem::ChangeIconColor(bool enable, Button& button) {
    button.Image().Sprite = enable ? screen->SettingsPanel.OnSprite : screen->SettingsPanel.OffSprite;
}

}  // namespace Cinder
