#pragma once

#include <vector>

#include "Content/City/CityPlan.h"

namespace Cinder {

/// Heights at which flat things lie, so that none flickers through another.
namespace GroundLevel {
inline constexpr float Scorch = 0.035f;  ///< Above all patches.
inline constexpr float Pad = 0.04f;
inline constexpr float Label = 0.055f;
inline constexpr float Meadow = 0.065f;  ///< Covers all that while a plot is locked.
}  // namespace GroundLevel

/// Puts flat shapes on `object` as one mesh, each lying over those before it, the first at `height`.
void PaintGround(SceneObject& object, std::vector<PatchPlan> patches, float height = 0);

}  // namespace Cinder
