#pragma once

#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder {

/// The bodies that the player can control.
enum class CurrentControl { Running_Player = 0, Car_Player = 1, Helicopter_Player = 2 };

constexpr auto MembersOf(CurrentControl) {
    using enum CurrentControl;
    return std::to_array<EnumMember<CurrentControl>>(
        {{Running_Player, "Running_Player"}, {Car_Player, "Car_Player"}, {Helicopter_Player, "Helicopter_Player"}});
}

}  // namespace Cinder
