#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Button;
class Label;

/// Offers the VIP zone for an ad. Its object is the window.
class RewardZoneWindow final : public Component {
public:
    Ref<Button> GetZoneButton;
    Ref<Button> CloseButton;
    Ref<Label> TimerText;
};

}  // namespace Cinder
