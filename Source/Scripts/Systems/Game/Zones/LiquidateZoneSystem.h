#pragma once

#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class GameUIScreen;
class UnlockableZoneComponent;

/// Completes groups of fire zones. Fires come back, so each one put out fills a progress bar, and a full bar forces
/// the group out. In the tutorial there is no bar: a group is done when its fires are out.
class LiquidateZoneSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    /// How many fires must be put out to fill the bar in this zone's group.
    static int CalculateTargetLiquidatedSourcesCount(const FireZone& fireZone);

    void OnInit() override;

private:
    static constexpr float firesPerSource = 1.5f;
    static constexpr float fillDuration = 0.5f;
    static constexpr float fadeDuration = 0.4f;

    static bool AllZonesLiquidated(const FireZone& fireZone);

    void ListenTo(FireZone& fireZone);
    void OnZoneUnlock(UnlockableZoneComponent& zone);
    void OnSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs args);
    void LiquidateZone(FireZone& fireZone);
    void LiquidateLinkedZones(FireZone& fireZone);
    void OnZoneLiquidate(FireZone& fireZone);

    void OnProgressChange(float value);
    void OnEnterToZone();
    void OnExitFromZone();
    void RefreshSliderActivity();

    Tween fillTween;
    Tween fadeTween;
    bool sliderIsActive = true;
    int containsZonesCount = 0;
};

}  // namespace Cinder
