#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder::Velder {

/// Makes an interface element throb three times, rest and throb again, even while the game stands still.
class Pulsation final : public Component {
public:
    float _targetScale = 1.2f;
    float _defaultScale = 1;
    float _durationPulsation = 0.25f;
    float _durationDelay = 2;
    bool _runOnEnable = true;

    void Run();
    void Stop() const { _animSequence.Complete(); }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    static constexpr int swings = 6;

    Tween _animSequence;
};

}  // namespace Cinder::Velder
