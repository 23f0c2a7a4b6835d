#pragma once

#include "Content/City/CityGrid.h"

namespace Cinder {

class SceneObject;

/// Builds the floor that everything stands on and the unseen boundary of the town, and beyond it as much of woods,
/// hills, beach and sea as the camera can see. Gives the space within the boundary.
Bounds BuildOutskirts(SceneObject& parent, const CityGrid& grid);

}  // namespace Cinder
