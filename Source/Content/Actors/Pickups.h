#pragma once

#include <vector>

#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"

namespace Cinder::Actors {

/// The booster pickups in the order of their rotation, the water last.
std::vector<GameBoostersReceiveSystem::BoosterData> BoosterPickups();

}  // namespace Cinder::Actors
