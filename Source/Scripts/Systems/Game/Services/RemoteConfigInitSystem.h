/*
 * Fills a table of named default values when the system starts and then calls Fetch on the shared
 * configuration data.
 */
#pragma once

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

namespace RemoteConfigValuesNames {
inline constexpr std::string_view InterstitialTime = "Interstitial_Timer";
inline constexpr std::string_view CarRotationSpeed = "Car_Rotation_Speed";
inline constexpr std::string_view GadsmeIsEnable = "Gadsme_Is_Enable";
inline constexpr std::string_view StartExtinguishingCapacityMultiplier = "Start_Extinguishing_Capacity_Multiplier";
}  // namespace RemoteConfigValuesNames

/// Holds the defaults for a remote configuration. No source is connected, so they take no effect.
class RemoteConfigInitSystem final : public Tornel::GameSystem {
public:
    void OnInit() override {
        defaults = {{RemoteConfigValuesNames::InterstitialTime, 60.0},
                    {RemoteConfigValuesNames::CarRotationSpeed, 12.0},
                    {RemoteConfigValuesNames::GadsmeIsEnable, true},
                    {RemoteConfigValuesNames::StartExtinguishingCapacityMultiplier, 1.0f}};
        GameData->RemoteConfigData.Fetch();
    }

private:
    // Each value keeps the type of its literal: the timer and the rotation speed are double, the
    // multiplier is float. Reading one with std::get under another type throws. The names are
    // views of string literals, so they stay valid for the whole run.
    std::vector<std::pair<std::string_view, std::variant<double, float, bool>>> defaults;
};

}  // namespace Cinder
