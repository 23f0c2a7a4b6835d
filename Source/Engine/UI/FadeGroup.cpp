/*
 * Tweens Alpha from the value it has when the tween first advances.
 */
#include "Engine/UI/FadeGroup.h"

namespace Cinder {

Tween FadeGroup::FadeTo(float alpha, float duration) {
    return Tweens::Property(
        *this, [this] { return Alpha; }, [this](float value) { Alpha = value; }, alpha, duration);
}

}  // namespace Cinder
