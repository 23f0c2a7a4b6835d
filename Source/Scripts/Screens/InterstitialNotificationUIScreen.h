#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Tornel/UI/UIScreen.h"

namespace Cinder {

/// Announces an ad break and the money that goes with it.
class InterstitialNotificationUIScreen final : public Tornel::UIScreen {
public:
    Ref<Button> GetButton;
    Ref<Label> MoneyCount;
};

}  // namespace Cinder
