/*
 * Gathers references to the widgets of one panel and adds no handlers or state, so what a button
 * does has to be attached by code that reaches these public fields. The widget headers are
 * included whole, which spares such code from including them.
 */
#pragma once

#include <vector>
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// The controls of a developer panel.
class CheatsUIScreen final : public Tornel::UIScreen {
public:
    Ref<Button> setCheatsPanelActiveButton;
    Ref<Button> changeUIActiveButton;
    Ref<Button> addSavedPeopleButton;
    Ref<Button> addMoneyButton;
    Ref<Button> completeMissionsConditionsButton;
    Ref<Button> changeHelicopterButton;
    Ref<Button> unlockAllZonesButton;
    Ref<Button> getEndlessWater;

    Ref<Slider> carSideSpeedSlider;
    Ref<Label> carSizeSpeedText;

    Ref<SceneObject> cheatsPanelParent;
    std::vector<Ref<SceneObject>> additionalyActiveChangeObjects;

    Ref<Button> changeToPlayer;
    Ref<Button> changeToCar;
    Ref<Button> changeToHelicopter;
};

}  // namespace Cinder
