#pragma once

#include "Engine/Math/Math.h"

/// The light of the town: a warm sun from the left, a little behind the camera, under a cool sky. The strengths are
/// linear, and add up to about 1 on level ground so that it shows the palette's colours.
namespace Cinder::Daylight {

inline constexpr Vec3 ToSun{-0.52f, 0.78f, -0.348f};
inline constexpr Vec3 Sun{0.84f, 0.68f, 0.33f};
inline constexpr Vec3 FromSky{0.40f, 0.49f, 0.70f};
inline constexpr Vec3 FromGround{0.44f, 0.42f, 0.42f};

/// Falls on what faces -z, which is most of what the player sees of a house.
inline constexpr Vec3 FromFront{0.17f, 0.14f, 0.09f};

}  // namespace Cinder::Daylight
