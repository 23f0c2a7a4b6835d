#pragma once

#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// The corners of a walk toward `goal`. The walkable surface knows nothing of the fences round locked zones, so where
/// it would cross one, the walk ends at the next street corner on a way round.
std::vector<Vec3> FindWalkingRoute(Vec3 from, Vec3 goal);

float LengthOf(const std::vector<Vec3>& route);

}  // namespace Cinder
