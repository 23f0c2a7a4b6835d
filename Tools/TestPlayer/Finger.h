#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

class Application;
class Button;
class SceneObject;

/// The only way in which the test player acts: one finger on the screen.
class Finger {
public:
    /// Free of buttons and sheets in ordinary play, as a share of the canvas.
    static constexpr Vec2 StickPlace{0.5f, 0.6f};

    explicit Finger(Application& touched) : application(touched) {}

    /// Holds the joystick toward a direction on the ground; a push of 1 is all the way.
    void Steer(Vec3 direction, float push = 1);
    void Lift();

    /// Taps the button if a finger could reach it there; as a person does, it lets a moment pass between taps.
    bool Tap(const Button& button);

    /// Counts that moment.
    void OnFrame() { ++framesSinceTap; }

    /// Whether a press in the middle of the screen would reach the joystick.
    static bool CanSteer();
    static bool CanPress(const Button& button);
    static std::vector<Button*> PressableButtons();
    static Button* FindPressable(std::string_view name);

private:
    static constexpr int framesBetweenTaps = 24;

    Application& application;
    bool holding = false;
    int framesSinceTap = 0;
};

}  // namespace Cinder
