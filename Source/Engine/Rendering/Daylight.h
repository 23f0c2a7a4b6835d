#pragma once

#include "Engine/Math/Math.h"

/// The light of the town: a warm sun from the left, a little behind the camera, under a cool sky. The strengths are
/// linear, and add up to about 1 on level ground so that it shows the palette's colours.
namespace Cinder::Daylight {

inline constexpr Vec3 ToSun{-0.49f, 0.78f, -0.389f};
inline constexpr Vec3 Sun{0.76f, 0.62f, 0.20f};
inline constexpr Vec3 FromSky{0.46f, 0.53f, 0.82f};
inline constexpr Vec3 FromGround{0.50f, 0.47f, 0.50f};

/// Falls on what faces -z, which is most of what the player sees of a house.
inline constexpr Vec3 FromFront{0.15f, 0.12f, 0.07f};

}  // namespace Cinder::Daylight
