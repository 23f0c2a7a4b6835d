/*
 * Lists the buttons and panels that the shop fold-out works with, and keeps whether it is
 * unfolded.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Button;
class HelpersImprovementSystem;
class ImprovementSystemBase;

/// A fold-out of buttons that open the three shops from anywhere.
class UpgradeButtonsScreen final : public Component {
public:
    Ref<Button> _upgradeButton;
    Ref<SceneObject> _buttonsPanel;
    Ref<Button> _assistensButton;
    Ref<Button> _playerUpgradeButton;
    Ref<Button> _carUpgradeButton;
    Ref<ImprovementSystemBase> _playerupgradePanel;
    Ref<ImprovementSystemBase> _carupgradePanel;
    Ref<HelpersImprovementSystem> _assistentPanel;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAndHideButtons();
    void HideAllPanels();

    // Flipped before it is applied to _buttonsPanel, so the first click makes it true and shows
    // the panel.
    bool _isShow = false;
};

}  // namespace Cinder
