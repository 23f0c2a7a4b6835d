#pragma once

#include "Engine/UI/UiRect.h"

namespace Cinder {

/// What images and labels share: a colour, and the rectangle of their object.
class Graphic : public Component {
public:
    /// Multiplies the picture or the font's colours.
    Color Tint{1};

    float Alpha() const { return Tint.a; }
    void SetAlpha(float alpha) { Tint.a = alpha; }

    /// Changes the alpha alone.
    Tween FadeTo(float alpha, float duration);

    UiRect& Rect() const { return Object().Get<UiRect>(); }
};

}  // namespace Cinder
