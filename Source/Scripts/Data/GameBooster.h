#pragma once

#include <string>

#include "Scripts/Data/GameBoosterID.h"

namespace Cinder {

/// The description of a timed bonus.
struct GameBooster {
    Cinder::GameBoosterID GameBoosterID{};
    int Duration = 0;      ///< In seconds.
    float Multiplier = 0;  ///< Of money rewards or of the running speed; the other kinds have no use for it.
    std::string AnaliticsName;
};

}  // namespace Cinder
