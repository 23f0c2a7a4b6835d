#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerTarget.h"

namespace Cinder {

/// Raises OnClick when it is pressed and released. It is drawn squeezed while held, on real time and without touching
/// the scale of its object.
class Button final : public PointerTarget {
public:
    Event<> OnClick;

    /// Off, it is drawn grey with all that is on it, and swallows presses.
    bool Interactable = true;

    /// The image on its own object.
    Cinder::Image& Image() const { return Object().Get<Cinder::Image>(); }

    /// The factor by which it is drawn smaller or larger just now.
    float PressScale() const;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerClick() override;

private:
    void SetHeld(bool value);

    bool held = false;
    float scaleAtChange = 1;
    double changeTime = 0;
};

}  // namespace Cinder
