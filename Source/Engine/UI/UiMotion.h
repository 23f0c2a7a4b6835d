#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Keeps an interface element moving, on real time, from each activation on. It sets only the parts of the element's
/// pose that its settings ask for.
class UiMotion final : public Component {
public:
    struct Settings {
        float PopSeconds = 0;  ///< How long it takes to spring to full size.
        float Period = 1.1f;   ///< Of the swelling and the swaying, in seconds.
        float Swell = 0;       ///< The share by which it grows and shrinks.
        Vec2 Sway{};           ///< How far it moves to either side of its anchor.
        float Spin = 0;        ///< Degrees a second, clockwise.
    };

    explicit UiMotion(const Settings& motion) : settings(motion) {}

    void OnEnable() override;

private:
    void OnFrame() override;

    Settings settings;
    double startTime = 0;
};

}  // namespace Cinder
