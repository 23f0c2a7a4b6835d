/*
 * Turns presses into OnClick and a squeeze that needs no update each frame, since PressScale works
 * the factor out from the time of the last change.
 */
#include "Engine/UI/Button.h"

namespace Cinder {
namespace {

constexpr float heldScale = 0.9f;
constexpr float squeezeSeconds = 0.07f;
constexpr float springSeconds = 0.22f;

}  // namespace

float Button::PressScale() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - changeTime);
    const float share = held ? Eased(Ease::OutQuad, Clamp01(elapsed / squeezeSeconds))
                             : Eased(Ease::OutBack, Clamp01(elapsed / springSeconds));
    return Tweens::Blend(scaleAtChange, held ? heldScale : 1, share);
}

void Button::OnPointerDown(const PointerEvent& /*pointer*/) {
    SetHeld(Interactable);
}

void Button::OnPointerUp(const PointerEvent& /*pointer*/) {
    SetHeld(false);
}

void Button::OnPointerClick() {
    if (Interactable) OnClick.Raise();
}

void Button::SetHeld(bool value) {
    // Comes first because PressScale still reads the old state: a release halfway down springs
    // back from the scale reached by then, not from 0.9.
    scaleAtChange = PressScale();
    changeTime = Time::RealNow();
    held = value;
}

}  // namespace Cinder
