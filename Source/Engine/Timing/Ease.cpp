/*
 * Evaluates one closed formula per curve; each starts at 0 and ends at 1.
 */
#include "Engine/Timing/Ease.h"

#include <cmath>

#include "Engine/Math/Math.h"

namespace Cinder {

float Eased(Ease ease, float time) {
    constexpr float overshoot = 1.70158f;  // a tenth of the way
    const float rest = 1 - time;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutSine: return (1 - std::cos(time * Pi)) / 2;
        case Ease::InOutQuint: return time < 0.5f ? 16 * std::pow(time, 5.0f) : 1 - 16 * std::pow(rest, 5.0f);
        // At time 0 this is 1 + 1.70158 - 2.70158 = 0; late in the curve it exceeds 1 before
        // settling back.
        case Ease::OutBack: return 1 + rest * rest * (overshoot - (overshoot + 1) * rest);
    }
    return time;
}

}  // namespace Cinder
