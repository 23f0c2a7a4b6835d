#pragma once

#include "Tornel/UI/UIScreen.h"

namespace Cinder {

class Button;

/// The side button that offers coins for an ad.
class AdRewardsUIScreen final : public Tornel::UIScreen {
public:
    Ref<Button> CoinsButton;
};

}  // namespace Cinder
