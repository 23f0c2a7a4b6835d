/*
 * Returns a copy of a colour with its alpha replaced.
 */
#pragma once

#include "Engine/Math/Math.h"

namespace Cinder::ColorExtensions {

inline Color SetA(Color color, float a) {
    return {color.r, color.g, color.b, a};
}

}  // namespace Cinder::ColorExtensions
