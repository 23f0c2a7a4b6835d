#pragma once

#include <vector>

#include "Content/City/Rect.h"
#include "Engine/Core/Random.h"

namespace Cinder {

struct PropPlan;

/// Random points that keep their distance from each other, as plants do.
std::vector<Vec2> Scatter(const Rect& area, int count, RandomStream& random);

/// A stream that is the same for the same place, so that an edit elsewhere changes nothing here.
RandomStream RandomAt(Vec2 place);

/// Turns a prop at random and makes it a little larger or smaller.
void Vary(PropPlan& prop);

}  // namespace Cinder
