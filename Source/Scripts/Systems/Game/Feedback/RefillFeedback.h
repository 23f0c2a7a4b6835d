#pragma once

#include <cmath>

#include "Scripts/Data/ResourceStorage.h"

namespace Cinder {

/// Whether a tank lacks enough for its refill to be shown and felt.
inline bool RefillIsNoticeable(const ResourceStorage& tank) {
    return std::abs(tank.Capacity() - tank.Stock()) > 1;
}

}  // namespace Cinder
