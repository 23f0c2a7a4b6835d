#pragma once

#include <vector>

#include "Content/City/CityPlan.h"

namespace Cinder {

/// Takes a list of prop entries apart into single props.
std::vector<PropPlan> ReadProps(const std::vector<AssetValue>& entries);

}  // namespace Cinder
