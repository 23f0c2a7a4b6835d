/*
 * Gives each characteristic a fixed number and a name, in two lists that are kept in step by hand.
 */
#pragma once

#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder {

/// The numbers are stored in saves, gaps and all.
enum class CharacteristicID {
    // A new entry needs an unused number of its own: one put right after Car_Move_Speed without a
    // number would get 13, the same as Helicopter_Extinguisher_Strength.
    Extinguisher_Capacity = 0,
    Car_Extinguisher_Capacity = 1,
    Extinguisher_Strength = 3,
    Car_Extinguisher_Strength = 4,
    Player_Move_Speed = 6,
    Player_Protect_Mask = 9,
    Car_Move_Speed = 12,
    Helicopter_Extinguisher_Strength = 13,
    Helicopter_Extinguisher_Capacity = 14,
    Helicopter_Move_Speed = 15,
};

// The unnamed parameter only selects the overload for this enum. The array's size comes from its
// entries, so the compiler does not notice an enumerator that is left out.
constexpr auto MembersOf(CharacteristicID) {
    using enum CharacteristicID;
    return std::to_array<EnumMember<CharacteristicID>>({
        {Extinguisher_Capacity, "Extinguisher_Capacity"},
        {Car_Extinguisher_Capacity, "Car_Extinguisher_Capacity"},
        {Extinguisher_Strength, "Extinguisher_Strength"},
        {Car_Extinguisher_Strength, "Car_Extinguisher_Strength"},
        {Player_Move_Speed, "Player_Move_Speed"},
        {Player_Protect_Mask, "Player_Protect_Mask"},
        {Car_Move_Speed, "Car_Move_Speed"},
        {Helicopter_Extinguisher_Strength, "Helicopter_Extinguisher_Strength"},
        {Helicopter_Extinguisher_Capacity, "Helicopter_Extinguisher_Capacity"},
        {Helicopter_Move_Speed, "Helicopter_Move_Speed"},
    });
}

}  // namespace Cinder
