#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/PointerTarget.h"

namespace Cinder {

/// A value from 0 to a maximum, shown by a filled image, a moving handle or both whenever it is set.
class Slider final : public PointerTarget {
public:
    Ref<Image> FillImage;

    /// Its anchor travels from the left of its parent to the right.
    Ref<UiRect> Handle;

    /// Whether a pointer can set it; otherwise it only shows the value.
    bool Interactable = false;

    /// Raised for every change, by a pointer or by code.
    Event<float> OnValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);

    void SetMaxValue(float newMax);

    bool CatchesPointer() const override { return Interactable; }
    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(const PointerEvent& pointer) override;

private:
    void Show();

    float value = 0;
    float maxValue = 1;
};

}  // namespace Cinder
