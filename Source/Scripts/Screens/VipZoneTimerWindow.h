#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Label;

/// Shows how long the VIP zone stays open. Its object is the window.
class VipZoneTimerWindow final : public Component {
public:
    Ref<Label> TimerText;
};

}  // namespace Cinder
