#pragma once

#include "Content/City/CityPlan.h"

namespace Cinder {

/// What stands on a plot until it is unlocked: a fenced, overgrown lot that nobody can enter. A VIP plot, whose scenery
/// always shows, gets only a rope across its way in.
SceneObject& BuildLockedLot(SceneObject& parent, const PlotPlan& plot, const Rect& land);

}  // namespace Cinder
