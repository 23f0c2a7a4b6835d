/*
 * Keeps the value within 0 and the maximum, and sends every change, by code or by pointer, through
 * SetValue.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>

namespace Cinder {

void Slider::SetValue(float newValue) {
    // Not a number fails the comparison and becomes 0.
    newValue = newValue > 0 ? std::min(newValue, maxValue) : 0;
    const bool changed = std::exchange(value, newValue) != newValue;
    Show();
    if (changed) OnValueChanged.Raise(value);
}

void Slider::SetMaxValue(float newMax) {
    maxValue = std::max(newMax, 0.0f);
    // Clamps the old value again: 8 becomes 5, and raises the event, when the maximum falls to 5.
    SetValue(value);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const UiRect& rect = Rect();
    const float x = Object().ToLocal(Vec3(pointer.Position, 0)).x;
    // With a left edge at -100, a width of 200 and a maximum of 10, an x of 50 gives 7.5.
    SetValue((x - rect.Min().x) / rect.Size().x * maxValue);
}

void Slider::Show() {
    const float share = maxValue > 0 ? value / maxValue : 0;
    if (FillImage) FillImage->SetFill(share);
    if (Handle) Handle->SetAnchor({share, 0.5f});
}

}  // namespace Cinder
