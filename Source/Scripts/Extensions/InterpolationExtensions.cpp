/*
 * Steps a number or a point toward a target without overshooting.
 */
#include "Scripts/Extensions/InterpolationExtensions.h"

namespace Cinder::InterpolationExtensions {

float LerpByStep(float start, float target, float step) {
    const float way = target - start;
    // From 0 to 10 by 3 gives 3; from 9 the remaining 1 is shorter than the step, so the target
    // itself is returned.
    return std::abs(way) >= std::abs(step) ? start + Normalize(way) * step : target;
}

Vec2 LerpByStep(Vec2 start, Vec2 target, float step) {
    const Vec2 stride = Normalized(target - start) * step;
    return glm::distance(start, target) > glm::length(stride) ? start + stride : target;
}

float Normalize(float value) {
    return glm::sign(value);
}

}  // namespace Cinder::InterpolationExtensions
