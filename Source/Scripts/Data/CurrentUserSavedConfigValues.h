#pragma once

#include <optional>
#include <string_view>

#include "Platform/Platform.h"

/// Reserved for remote values that must stay the same for one player from start to start.
namespace Cinder::CurrentUserSavedConfigValues {

inline constexpr std::string_view dailyRewardsEnableSaveKey = "DailyRewardsEnableRemoteValue";

/// None until it has been set.
inline std::optional<bool> DailyRewardsIsEnable() {
    if (!Platform::Preferences().HasKey(dailyRewardsEnableSaveKey)) return std::nullopt;
    return Platform::Preferences().GetInt(dailyRewardsEnableSaveKey) != 0;
}

inline void SetDailyRewardsIsEnable(bool enabled) {
    Platform::Preferences().SetInt(dailyRewardsEnableSaveKey, enabled ? 1 : 0);
}

}  // namespace Cinder::CurrentUserSavedConfigValues
