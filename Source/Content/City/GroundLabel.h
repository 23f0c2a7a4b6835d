#pragma once

#include "Content/City/CityPlan.h"

namespace Cinder {

/// How deep the band is along which a label runs.
inline constexpr float GroundLabelDepth = 0.6f;

/// Paints a pad on the ground, with the spot's label along its front edge in the player's language.
void AddPad(SceneObject& parent, const SpotPlan& spot);

}  // namespace Cinder
