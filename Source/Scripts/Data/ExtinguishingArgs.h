#pragma once

#include "Scripts/Data/ExtinguishingType.h"

namespace Cinder {

/// The payload of the fire sources' events: who put the fire out.
struct ExtinguishingArgs {
    Cinder::ExtinguishingType ExtinguishingType = Cinder::ExtinguishingType::Player;
};

}  // namespace Cinder
