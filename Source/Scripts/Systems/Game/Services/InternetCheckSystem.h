#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Button;

/// Stops game time behind a popup for as long as the device has no network.
class InternetCheckSystem final : public Tornel::GameSystem {
public:
    /// In seconds of real time.
    float checkInterval = 5;

    /// Either may be absent. Without a popup the game is never stopped.
    Ref<SceneObject> noInternetPopup;
    Ref<Button> retryButton;

    void CheckInternet();
    void CheckInternetAndRetry();

    void OnEnable() override;

private:
    Routine Poll();
    void SetPopupShown(bool shown);
};

}  // namespace Cinder
