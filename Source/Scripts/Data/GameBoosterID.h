/*
 * Identifies the booster kinds and pairs each number with its name for code that lists or names
 * them.
 */
#pragma once

#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder {

/// The numbers are stored in saves.
enum class GameBoosterID { Money_Rewards = 0, Player_Speed = 5, Helicopter_Control = 10, Endless_Stock = 15 };

// A new kind needs a row here too: the free booster stock drops loaded cells whose id has no name.
constexpr auto MembersOf(GameBoosterID) {
    using enum GameBoosterID;
    return std::to_array<EnumMember<GameBoosterID>>({
        {Money_Rewards, "Money_Rewards"},
        {Player_Speed, "Player_Speed"},
        {Helicopter_Control, "Helicopter_Control"},
        {Endless_Stock, "Endless_Stock"},
    });
}

}  // namespace Cinder
