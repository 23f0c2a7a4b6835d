#pragma once

namespace Cinder {

/// The kinds of trigger volume in the city.
enum class GameZoneID {
    Neutral_Zone = 0,
    Fire_Extinguishing_Zone = 1,
    Water_Stock_Increase_Zone = 2,
    Player_Improvements_Zone = 3,
    Garage_Zone = 4,
    Monument_Zone = 5,
    Helpers_Zone = 6,
    Fire_Base_Zone = 7,
    Reward_Ad_Zone = 8,
};

inline constexpr int GameZoneKindCount = static_cast<int>(GameZoneID::Reward_Ad_Zone) + 1;

}  // namespace Cinder
