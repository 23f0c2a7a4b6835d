/*
 * Tweens the fill through SetFill, so an overshooting ease stays within 0..1.
 */
#include "Engine/UI/Image.h"

namespace Cinder {

Tween Image::FillTo(float amount, float duration) {
    return Tweens::Property(
        *this, [this] { return fill; }, [this](float value) { SetFill(value); }, amount, duration);
}

}  // namespace Cinder
