#pragma once

#include "Engine/Math/Math.h"
#include "Tornel/Interfaces/Injectable.h"

namespace Cinder {

/// What the joystick asks of the current body.
class UserInput final : public Tornel::Injectable {
public:
    bool InputLocked() const { return inputLocked; }
    Vec2 JoystickOffcet() const { return joystickOffcet; }

    /// Ignored while input is locked.
    void SetJoystickOffcet(Vec2 offcet) {
        if (!inputLocked) joystickOffcet = offcet;
    }

    /// Either way the joystick is let go, so the body stops at once.
    void ChangeInputLock(bool locked) {
        inputLocked = locked;
        joystickOffcet = {};
    }

private:
    bool inputLocked = false;
    Vec2 joystickOffcet;
};

}  // namespace Cinder
