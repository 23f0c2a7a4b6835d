#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

class Button;

/// Opens the game scene with the app-open ad, and a moment later the banner. Needs a running AdsManager.
class spin final : public Component {
public:
    /// Usable from the moment the banner shows.
    Ref<Button> spinbtn;

    void OnStart() override;

private:
    void spinactive();
};

}  // namespace Cinder
