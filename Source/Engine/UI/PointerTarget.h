#pragma once

#include "Engine/UI/UiRect.h"

namespace Cinder {

/// A finger or the mouse.
struct PointerEvent {
    int Id = 0;
    Vec2 Position;  ///< In canvas units.
};

/// A component that takes the presses on the rectangle of its object. It follows one pointer at a time, from the
/// press to the release, wherever that pointer goes.
class PointerTarget : public Component {
public:
    UiRect& Rect() const { return Object().Get<UiRect>(); }

    /// Whether presses stop here; otherwise they reach what lies behind.
    virtual bool CatchesPointer() const { return true; }

    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}

    /// Every press ends with this, also when the target was switched off meanwhile.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}

    /// After OnPointerUp, when the pointer was lifted over the target.
    virtual void OnPointerClick() {}

    virtual void OnDragBegin(const PointerEvent& /*pointer*/) {}
    virtual void OnDrag(const PointerEvent& /*pointer*/) {}

    /// After OnPointerUp.
    virtual void OnDragEnd(const PointerEvent& /*pointer*/) {}
};

}  // namespace Cinder
