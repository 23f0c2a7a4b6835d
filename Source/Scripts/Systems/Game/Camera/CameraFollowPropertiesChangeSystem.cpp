/*
 * Decides which follow preset the camera movement system gets. Changes of player or control
 * retarget the presets in place, while shop panel events adjust a shared count of open panels and,
 * after a short delay, switch between a shop view and a following view. The delayed steps read
 * that count when they run, not when they were scheduled, so the latest state wins.
 */
#include "Scripts/Systems/Game/Camera/CameraFollowPropertiesChangeSystem.h"

#include <algorithm>

#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void CameraFollowPropertiesChangeSystem::OnInit() {
    using Self = CameraFollowPropertiesChangeSystem;
    cameraMovementSystem = Tornel::Bootstrap::GetSystem<CameraMovementSystem>();
    PlayerControlsData->OnPlayerChange.Add(this, &Self::UpdateTarget);
    PlayerControlsData->OnControlChange.AddListener(this, &Self::UpdateTarget);
    UpdateTarget();

    Tornel::Bootstrap::GetSystem<GarageImprovementsSystem>().OnPanelActiveChange.Add(
        this, [this](bool active) { OnShopPanelActiveChange(active, CurrentControl::Car_Player); });
    Tornel::Bootstrap::GetSystem<PlayerImprovementsSystem>().OnPanelActiveChange.Add(
        this, [this](bool active) { OnShopPanelActiveChange(active, CurrentControl::Running_Player); });
    PlayerData->ExtinguishingCarProperties.OnTransportBought.Add(this, &Self::RefreshShopPanelActive);
    // Comes after UpdateTarget, because SetFollowProperties reads the preset's target at once to
    // cache its position.
    cameraMovementSystem->SetFollowProperties(defaultProperties);
}

void CameraFollowPropertiesChangeSystem::UpdateTarget() {
    const auto follow = [this](CameraFollowProperties& preset, CurrentControl control) {
        preset.SetTarget(PlayerControlsData->GetPlayer(control)->Object());
    };
    // The default preset goes with whichever body is steered now; the other three stay tied to one
    // body each, whatever the control is.
    follow(defaultProperties, PlayerControlsData->CurrentControl());
    follow(helicopterProperties, CurrentControl::Helicopter_Player);
    follow(shopPropertiesCar, CurrentControl::Car_Player);
    follow(shopPropertiesPlayer, CurrentControl::Running_Player);
}

void CameraFollowPropertiesChangeSystem::OnShopPanelActiveChange(bool active, CurrentControl needControl) {
    // The clamp keeps the count between 0 and 2: a close without an open before it gives 0 - 1,
    // held at 0, so the next open still counts as the first.
    openedPanelsCount = std::clamp(openedPanelsCount + (active ? 1 : -1), 0, shopCount);
    if (!active && openedPanelsCount > 0) return;

    // The last panel to close always counts: whoever opened it may have gone, and the view must come back.
    const bool bodyIsThere =
        needControl == PlayerControlsData->CurrentControl() || garageBound->ControlStaying(needControl);
    // A panel that opens for an absent body changes no view, though it has been counted above. A
    // close without the body goes on just when the shop view is showing.
    if (!bodyIsThere && (active || !showsShop)) return;

    currentShopControl = needControl;
    // Replaces a refresh that is still waiting. If one panel closes and the other opens within 0.1
    // s, the count goes 1, 0, 1 and a single refresh sees 1, so the view does not jump out and
    // back.
    lastDelayTween.Kill();
    lastDelayTween = After(refreshDelay, [this] { RefreshShopPanelActive(); });
}

void CameraFollowPropertiesChangeSystem::RefreshShopPanelActive() {
    showsShop = openedPanelsCount > 0;
    lastUIHideTween.Kill();
    // Panels go away with no delay but come back after a second. The count is tested again inside,
    // once for each panel, so a shop opened during that second keeps them hidden.
    lastUIHideTween = After(showsShop ? 0 : panelReturnDelay, [this] {
        for (const auto& panel : deactivatedPanels) panel->SetActive(openedPanelsCount == 0);
    });

    if (showsShop) {
        cameraMovementSystem->SetFollowProperties(ShopProperties());
    } else {
        SetDefaultFollowProperties();
    }
}

void CameraFollowPropertiesChangeSystem::SetDefaultFollowProperties() {
    const bool flies = currentShopControl == CurrentControl::Helicopter_Player;
    cameraMovementSystem->SetFollowProperties(flies ? helicopterProperties : defaultProperties);
}

CameraFollowProperties& CameraFollowPropertiesChangeSystem::ShopProperties() {
    if (currentShopControl == CurrentControl::Running_Player) return shopPropertiesPlayer;
    // Until the car is bought its shop shows through the default preset. The purchase event runs
    // RefreshShopPanelActive, which brings in the car's own preset while the panel is still open.
    return PlayerData->ExtinguishingCarProperties.IsBought() ? shopPropertiesCar : defaultProperties;
}

}  // namespace Cinder
