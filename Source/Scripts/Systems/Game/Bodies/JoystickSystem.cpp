/*
 * Turns pointer events on the touch area into a stick deflection: a press sets the pivot, drags
 * move the knob around it, and a release hides the stick and clears the deflection.
 */
#include "Scripts/Systems/Game/Bodies/JoystickSystem.h"

#include "Scripts/Components/EventTriggerActionsHub.h"
#include "Scripts/Components/MoveHelper.h"

namespace Cinder {

void JoystickSystem::OnInit() {
    area->OnPointerDownEvent.Add(this, &JoystickSystem::OnJoystickEnable);
    area->OnDraggingEvent.Add(this, &JoystickSystem::Dragging);
    area->OnPointerUpEvent.Add(this, &JoystickSystem::OnJoystickDisable);
}

Vec2 JoystickSystem::Offcet() const {
    return (Vec2(stick->Position()) - stickPivot) / maxStickDistance;
}

void JoystickSystem::OnJoystickEnable(const PointerEvent& pointer) {
    _helper->HideHelper();
    Show(true);
    stickPivot = pointer.Position;
    stickArea->SetPosition({stickPivot, 0});
    stick->SetPosition({stickPivot, 0});
}

void JoystickSystem::Dragging(const PointerEvent& pointer) {
    const Vec2 drag = pointer.Position - stickPivot;
    // Only longer drags are shortened: with a limit of 130, a drag of 260 puts the knob 130 from
    // the pivot, and Offcet gives a length of 1.
    const Vec2 deflection = glm::length(drag) > maxStickDistance ? Normalized(drag) * maxStickDistance : drag;
    stick->SetPosition({stickPivot + deflection, 0});
    // Offcet reads the knob's position, so the knob has to be moved first.
    UserInput->SetJoystickOffcet(Offcet());
}

void JoystickSystem::OnJoystickDisable() {
    Show(false);
    UserInput->SetJoystickOffcet({});
}

void JoystickSystem::Show(bool shown) {
    stick->SetActive(shown);
    stickArea->SetActive(shown);
}

}  // namespace Cinder
