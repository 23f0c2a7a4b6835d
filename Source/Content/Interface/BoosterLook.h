/*
 * Maps each kind of booster to its icon, texts and pickup model, so that the screens showing one
 * agree.
 */
#pragma once

#include <string_view>

#include "Scripts/Data/GameBoosterID.h"

namespace Cinder {

/// How a kind of booster is shown, wherever it is.
struct BoosterLook {
    // LookOf fills these views from string literals, so a look can be kept without owning its
    // text.
    std::string_view Icon;
    std::string_view Title;
    std::string_view Promise;
    std::string_view PickupModel;
};

constexpr BoosterLook LookOf(GameBoosterID id) {
    switch (id) {
        case GameBoosterID::Money_Rewards:
            return {"MoneyX2", "DOUBLE MONEY", "EVERY REWARD COUNTS TWICE", "PickupMoney"};
        case GameBoosterID::Player_Speed: return {"Bolt", "SUPER SPEED", "RUN LIKE THE WIND", "PickupSpeed"};
        case GameBoosterID::Helicopter_Control:
            return {"Helicopter", "HELICOPTER", "FIGHT FIRES FROM THE AIR", "PickupHelicopter"};
        case GameBoosterID::Endless_Stock:
            return {"EndlessWater", "ENDLESS WATER", "YOUR TANK NEVER RUNS DRY", "PickupWater"};
    }
    // Reached only by a value outside the cases above; its views are empty.
    return {};
}

}  // namespace Cinder
