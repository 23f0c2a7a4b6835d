#pragma once

#include "Engine/Math/Math.h"

namespace Cinder::InterpolationExtensions {

/// Moves toward the target by at most `step`.
float LerpByStep(float start, float target, float step);
Vec2 LerpByStep(Vec2 start, Vec2 target, float step);

/// The sign: 1, -1 or 0.
float Normalize(float value);

}  // namespace Cinder::InterpolationExtensions
