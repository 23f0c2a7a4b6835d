/*
 * Passes pointer callbacks on as events, for listeners that do not want to derive a class. Presses
 * stop here even when nobody listens, since CatchesPointer keeps its default. Clicks are not
 * passed on.
 */
#pragma once

#include "Engine/UI/PointerTarget.h"

namespace Cinder {

/// An unseen rectangle that reports what a pointer does on it.
class PointerArea : public PointerTarget {
public:
    // PointerRouter passes a reference to a local variable, so a listener that needs the pointer
    // later must copy it.
    Event<const PointerEvent&> Pressed;
    Event<const PointerEvent&> Released;
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;

    void OnPointerDown(const PointerEvent& pointer) override { Pressed.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { Released.Raise(pointer); }
    void OnDragBegin(const PointerEvent& pointer) override { DragBegan.Raise(pointer); }
    void OnDrag(const PointerEvent& pointer) override { Dragged.Raise(pointer); }
    void OnDragEnd(const PointerEvent& pointer) override { DragEnded.Raise(pointer); }
};

}  // namespace Cinder
