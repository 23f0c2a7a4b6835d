/*
 * Turns the pointer callbacks of a UI target into events, so that other code can listen to the
 * joystick's area without deriving from this final class. It keeps no state and filters nothing:
 * each callback raises its one matching event with the same pointer data.
 */
#pragma once

#include "Engine/UI/PointerTarget.h"

namespace Cinder {

/// Passes on what a pointer does on the joystick's area.
class EventTriggerActionsHub final : public PointerTarget {
public:
    Event<const PointerEvent&> OnPointerDownEvent;
    Event<const PointerEvent&> OnPointerUpEvent;
    Event<const PointerEvent&> OnDragBeginEvent;
    Event<const PointerEvent&> OnDraggingEvent;
    Event<const PointerEvent&> OnDragEndEvent;

    void OnPointerDown(const PointerEvent& pointer) override { OnPointerDownEvent.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { OnPointerUpEvent.Raise(pointer); }
    void OnDragBegin(const PointerEvent& pointer) override { OnDragBeginEvent.Raise(pointer); }
    // The callback for an ongoing drag feeds the event named Dragging.
    void OnDrag(const PointerEvent& pointer) override { OnDraggingEvent.Raise(pointer); }
    void OnDragEnd(const PointerEvent& pointer) override { OnDragEndEvent.Raise(pointer); }
};

}  // namespace Cinder
