/*
 * Numbers the game states and pairs each with its name for NameOf.
 */
#pragma once

#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder {

enum class GameStateID { Game = 5 };

constexpr auto MembersOf(GameStateID) {
    return std::to_array<EnumMember<GameStateID>>({{GameStateID::Game, "Game"}});
}

}  // namespace Cinder
