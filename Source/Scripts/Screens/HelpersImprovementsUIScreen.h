#pragma once

#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class Button;
class Label;

/// The panel where helpers are hired and trained.
class HelpersImprovementsUIScreen final : public Tornel::UIScreen {
public:
    Ref<Label> HelpersCounterText;
    Ref<Button> BuyHelperButton;
    Ref<Label> BuyingPriceText;
    Ref<Button> ImproveHelperButton;
    Ref<Label> ImprovingPriceText;
    Ref<Button> CloseButton;
};

}  // namespace Cinder
