/*
 * Tweens the alpha of Tint and leaves its other channels alone.
 */
#include "Engine/UI/Graphic.h"

namespace Cinder {

Tween Graphic::FadeTo(float alpha, float duration) {
    return Tweens::Property(
        *this, [this] { return Tint.a; }, [this](float value) { Tint.a = value; }, alpha, duration);
}

}  // namespace Cinder
