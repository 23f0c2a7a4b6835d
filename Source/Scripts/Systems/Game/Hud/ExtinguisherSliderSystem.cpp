/*
 * Binds one slider to the tank of the body under control and moves it each frame to the screen
 * point above that body. Control changes rebind the slider, zone events set two flags, and both
 * end in RefreshVisibility, which fades the bar in or out.
 */
#include "Scripts/Systems/Game/Hud/ExtinguisherSliderSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/Player.h"

namespace Cinder {

namespace {

constexpr Vec3 aboveBody{0, 2, 0};
constexpr float fadeSeconds = 0.7f;

}  // namespace

void ExtinguisherSliderSystem::OnInit() {
    camera = Camera::Main();
    PlayerControlsData->OnControlChange.AddListener(this, &ExtinguisherSliderSystem::OnControlChange);
    // Binds the bar to the starting tank without waiting for a change of control.
    OnControlChange(PlayerControlsData->CurrentControl());

    GameZonesInfo& zones = GameData->GameZonesInfo;
    constexpr auto fire = GameZoneID::Fire_Extinguishing_Zone;
    constexpr auto water = GameZoneID::Water_Stock_Increase_Zone;
    zones.GetGameZoneEnterEvent(fire).AddListener(this, &ExtinguisherSliderSystem::OnFireZoneCrossed);
    zones.GetGameZoneExitEvent(fire).AddListener(this, &ExtinguisherSliderSystem::OnFireZoneCrossed);
    zones.GetGameZoneEnterEvent(water).AddListener(this, [this] { OnWaterZoneCrossed(true); });
    zones.GetGameZoneExitEvent(water).AddListener(this, [this] { OnWaterZoneCrossed(false); });
    // Comes last because OnControlChange above has already started a fade, which this call
    // replaces.
    SetVisible(false);
}

void ExtinguisherSliderSystem::OnUpdate() {
    // The bar is deactivated only when its fade out is complete, so it still follows the body
    // while fading.
    if (!Bar().Object().IsActive()) return;
    const Vec2 place = camera->WorldToScreen(PlayerControlsData->CurrentPlayer()->Position() + aboveBody);
    Bar().Object().SetPosition(Vec3(place, 0));
}

void ExtinguisherSliderSystem::OnControlChange(CurrentControl control) {
    // There may be no last control yet. If there is one, its tank must let go of the bar, or two
    // tanks would drive the same slider.
    if (const auto last = PlayerControlsData->LastControl()) {
        TankOf(*last).OnStockChange.RemoveAll(&Bar());
        TankOf(*last).OnCapacityChange.RemoveAll(&Bar());
    }
    ResourceStorage& tank = TankOf(control);
    // The maximum goes first: a slider that limits its value to its range would cut a stock of 80
    // down to an old maximum of 50.
    Bar().SetMaxValue(tank.Capacity());
    Bar().SetValue(tank.Stock());
    tank.OnStockChange.Add(&Bar(), &Slider::SetValue);
    tank.OnCapacityChange.Add(&Bar(), &Slider::SetMaxValue);
    RefreshVisibility();
}

void ExtinguisherSliderSystem::OnFireZoneCrossed(const ZoneArgs& /*args*/) {
    // Entering and leaving both read the list, so leaving one zone keeps the bar while another is
    // still active.
    inFireZone = !GameData->ExtinguishingProgress.ActiveFireZones().empty();
    RefreshVisibility();
}

void ExtinguisherSliderSystem::OnWaterZoneCrossed(bool entered) {
    inWaterZone = entered;
    RefreshVisibility();
}

void ExtinguisherSliderSystem::RefreshVisibility() {
    SetVisible(inFireZone || inWaterZone || PlayerControlsData->CurrentControl() == CurrentControl::Helicopter_Player);
}

void ExtinguisherSliderSystem::SetVisible(bool visible) {
    // A fade out that is still running would otherwise deactivate the bar at its end, even after
    // it was shown again.
    for (const Tween& fade : lastTweens) fade.Kill();
    if (visible) Bar().Object().SetActive(true);
    const Tween fade = screen->ExtinguisherStockBar.ParentCanvasGroup->FadeTo(visible ? 1 : 0, fadeSeconds);
    if (!visible) fade.OnComplete([this] { Bar().Object().SetActive(false); });
    lastTweens = {fade};
}

ResourceStorage& ExtinguisherSliderSystem::TankOf(CurrentControl control) const {
    return PlayerData->GetExtinguishingProperties(control).ExtinguisherStock;
}

}  // namespace Cinder
