#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"

namespace Cinder {

/// The water bar that floats over the controlled body.
struct ExtinguisherStockBar {
    Ref<FadeGroup> ParentCanvasGroup;
    Ref<Slider> ExtinguisherStockSlider;
    Ref<Button> RewardExtinguisherStockButton;

    /// Blinks while the tank is empty.
    Ref<Image> StockEndedImage;
    Ref<Label> TimerText;
};

}  // namespace Cinder
