#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class EventTriggerActionsHub;
struct PointerEvent;

namespace Game::Helper {
class MoveHelper;
}

/// The floating joystick: it appears under the finger and writes its deflection to UserInput.
class JoystickSystem final : public Tornel::GameSystem {
public:
    /// In canvas units.
    float maxStickDistance = 130;

    /// The knob and its ring.
    Ref<SceneObject> stick;
    Ref<SceneObject> stickArea;
    Ref<EventTriggerActionsHub> area;
    Ref<Game::Helper::MoveHelper> _helper;

    void OnInit() override;

    /// At most 1 long.
    Vec2 Offcet() const;

private:
    void OnJoystickEnable(const PointerEvent& pointer);
    void Dragging(const PointerEvent& pointer);
    void OnJoystickDisable();
    void Show(bool shown);

    Vec2 stickPivot;
};

}  // namespace Cinder
