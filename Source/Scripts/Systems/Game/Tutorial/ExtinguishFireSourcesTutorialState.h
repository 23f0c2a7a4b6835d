#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

/// Put out the listed fires, which the hints point at one after another.
class ExtinguishFireSourcesTutorialState final : public TutorialStateSystemBase {
public:
    std::vector<Ref<FireSourceComponent>> fireSources;

    /// Hints that appear a moment after the step begins.
    std::vector<Ref<SceneObject>> _heplerMoves;

private:
    static constexpr float hintDelay = 1;
    static constexpr float markerHeight = 1.5f;

    void OnStateBegin() override;
    void OnSourceLiquidate();
    void PointAtFirstBurning();

    size_t currentFireIndex = 0;
    Tween _delayTween;
};

}  // namespace Cinder
