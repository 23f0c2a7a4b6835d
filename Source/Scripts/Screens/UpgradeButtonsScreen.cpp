/*
 * Folds a row of shop buttons in and out and switches between three shop panels. OnEnable hooks up
 * the clicks and OnDisable unhooks them. Each shop button hides all three panels before it shows
 * its own, so that its shop is the one left open.
 */
#include "Scripts/Screens/UpgradeButtonsScreen.h"

#include "Engine/UI/Button.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Scripts/Systems/Game/Shops/ImprovementSystemBase.h"

namespace Cinder {

void UpgradeButtonsScreen::OnEnable() {
    const auto opens = [this](Button& button, auto open) {
        // The opener is captured by copy because the handler outlives this call; a reference to
        // the parameter would dangle by the first click.
        button.OnClick.Add(this, [this, open] {
            HideAllPanels();
            open();
        });
    };
    _upgradeButton->OnClick.Add(this, &UpgradeButtonsScreen::ShowAndHideButtons);
    opens(*_assistensButton, [this] { _assistentPanel->SetHelpersPanelActive(true); });
    opens(*_playerUpgradeButton, [this] { _playerupgradePanel->ShowAndHidePanel(true); });
    opens(*_carUpgradeButton, [this] { _carupgradePanel->ShowAndHidePanel(true); });
}

void UpgradeButtonsScreen::OnDisable() {
    for (const auto& button : {_upgradeButton, _assistensButton, _playerUpgradeButton, _carUpgradeButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void UpgradeButtonsScreen::ShowAndHideButtons() {
    _isShow = !_isShow;
    _buttonsPanel->SetActive(_isShow);
}

void UpgradeButtonsScreen::HideAllPanels() {
    _assistentPanel->SetHelpersPanelActive(false);
    _playerupgradePanel->ShowAndHidePanel(false);
    _carupgradePanel->ShowAndHidePanel(false);
}

}  // namespace Cinder
