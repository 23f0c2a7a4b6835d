/*
 * Maps an extinguishing type to its control; Player and Helper share one.
 */
#pragma once

#include <stdexcept>

#include "Scripts/Data/CurrentControl.h"
#include "Scripts/Data/ExtinguishingType.h"

namespace Cinder::EnumTransitionsExtensions {

constexpr CurrentControl ExtinguishingTypeToCurrentControl(ExtinguishingType type) {
    switch (type) {
        case ExtinguishingType::Player:
        case ExtinguishingType::Helper: return CurrentControl::Running_Player;
        case ExtinguishingType::Car: return CurrentControl::Car_Player;
        case ExtinguishingType::Helicopter: return CurrentControl::Helicopter_Player;
    }
    // Reached only by a value outside the enumerators, such as a cast integer. In a constant
    // expression it stops compilation.
    throw std::invalid_argument("Unknown ExtinguishingType");
}

}  // namespace Cinder::EnumTransitionsExtensions
