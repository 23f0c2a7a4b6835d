#pragma once

#include <vector>

#include "Content/City/CityGrid.h"

namespace Cinder {

class SceneObject;
class WayCreator;

/// Lays the grid's roads with their junctions, pavements, markings and lamps.
void BuildStreets(SceneObject& parent, const CityGrid& grid);

/// The traffic's way points: one on each junction and one half-way along each road.
WayCreator& BuildWays(SceneObject& parent, const CityGrid& grid);

/// Points on the pavements, one near each corner of a plot, in that plot's coordinates.
std::vector<Vec3> PavementCorners();

}  // namespace Cinder
