#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Fades its object and everything below it together. At an alpha of 0 they are neither drawn nor pressed.
class FadeGroup final : public Component {
public:
    float Alpha = 1;

    Tween FadeTo(float alpha, float duration);
};

}  // namespace Cinder
