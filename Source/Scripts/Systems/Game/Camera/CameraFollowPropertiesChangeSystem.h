#pragma once

#include <vector>

#include "Scripts/Data/CameraFollowProperties.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class CameraMovementSystem;
class GameZoneBoundsComponent;

/// Keeps the camera on the current body, and closes in on it while a shop is open.
class CameraFollowPropertiesChangeSystem final : public Tornel::GameSystem {
public:
    CameraFollowProperties defaultProperties;
    CameraFollowProperties helicopterProperties;
    CameraFollowProperties shopPropertiesCar;
    CameraFollowProperties shopPropertiesPlayer;

    /// Hidden while a shop is open.
    std::vector<Ref<SceneObject>> deactivatedPanels;
    Ref<GameZoneBoundsComponent> garageBound;

    void OnInit() override;

    void UpdateTarget();
    void OnShopPanelActiveChange(bool active, CurrentControl needControl);
    void RefreshShopPanelActive();
    void SetDefaultFollowProperties();

private:
    static constexpr int shopCount = 2;
    static constexpr float refreshDelay = 0.1f;
    static constexpr float panelReturnDelay = 1;

    CameraFollowProperties& ShopProperties();

    Ref<CameraMovementSystem> cameraMovementSystem;
    int openedPanelsCount = 0;
    bool showsShop = false;
    CurrentControl currentShopControl = CurrentControl::Running_Player;
    Tween lastDelayTween;
    Tween lastUIHideTween;
};

}  // namespace Cinder
