#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/GameBoosterID.h"

namespace Cinder {

class Button;
class UiRect;

/// Offers the booster whose pickup the player stands on. Its object is the window.
class GameBoostersReceiveWindow final : public Component {
public:
    /// The picture and text of one booster.
    struct BoosterWindow {
        Cinder::GameBoosterID GameBoosterID{};
        Ref<SceneObject> WindowParent;
    };

    std::vector<BoosterWindow> BoosterWindows;
    Ref<Button> RewardButton;
    Ref<Button> CloseButton;

    /// The caption of the reward button.
    Ref<UiRect> TextTransform;

    /// Gives this booster's part that state, and all the others the opposite.
    void SetBoosterWindowActive(GameBoosterID gameBoosterID, bool value) const;
};

}  // namespace Cinder
