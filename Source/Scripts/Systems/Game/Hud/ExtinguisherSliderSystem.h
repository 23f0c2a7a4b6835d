#pragma once

#include <vector>
#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class Camera;

/// Floats the water bar over the controlled body in fire zones, at hydrants and in the helicopter.
/// It must start after the system that keeps the list of active fire zones, which it reads in the same zone events.
class ExtinguisherSliderSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    void OnInit() override;
    void OnUpdate() override;

private:
    void OnControlChange(CurrentControl control);
    void OnFireZoneCrossed(const ZoneArgs& args);
    void OnWaterZoneCrossed(bool entered);
    void RefreshVisibility();
    void SetVisible(bool visible);
    ResourceStorage& TankOf(CurrentControl control) const;
    Slider& Bar() const { return *screen->ExtinguisherStockBar.ExtinguisherStockSlider; }

    Ref<Camera> camera;
    std::vector<Tween> lastTweens;
    bool inFireZone = false;
    bool inWaterZone = false;
};

}  // namespace Cinder
