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
    explicit Finger(Application& touched) : application(touched) {}

    /// Holds the joystick toward a direction on the ground; a push of 1 is all the way.
    void Steer(Vec3 direction, float push = 1);
    void Lift();

    /// Taps the button if a finger could reach it there; as a person does, it lets a moment pass between taps.
    bool Tap(const Button& button);

    /// Counts that moment.
    void OnFrame() { ++framesSinceTap; }

    /// Whether the joystick can be reached, which a window in front prevents.
    static bool CanSteer();
    static bool CanPress(const Button& button);
    static std::vector<Button*> PressableButtons();
    static Button* FindPressable(std::string_view name);

private:
    static constexpr int framesBetweenTaps = 24;

    Application& application;
    std::optional<Vec2> stickPivot;  // while the joystick is held
    int framesSinceTap = 0;
};

}  // namespace Cinder
