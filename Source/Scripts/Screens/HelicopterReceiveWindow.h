#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Button;
class Label;

/// The parts of an offer of the helicopter alone. The scene has none: the booster offer serves for it too.
class HelicopterReceiveWindow final : public Component {
public:
    Ref<Button> RewardButton;
    Ref<Button> CloseButton;
    Ref<Label> TimerText;
    Ref<SceneObject> TimerPanel;
};

}  // namespace Cinder
