#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"

namespace Cinder {

/// How a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// Shows a sprite in the rectangle of its object.
class Image final : public Graphic {
public:
    explicit Image(Cinder::Sprite sprite = {}) : Sprite(sprite) {}

    Cinder::Sprite Sprite;
    FillMethod Method = FillMethod::Horizontal;

    /// Keeps presses from whatever lies behind it, however transparent it is.
    bool BlocksPointer = false;

    /// The share that is shown, kept within 0..1; what is not a number counts as 0.
    float Fill() const { return fill; }
    void SetFill(float amount) { fill = amount > 0 ? Clamp01(amount) : 0; }
    Tween FillTo(float amount, float duration);

private:
    float fill = 1;
};

}  // namespace Cinder
