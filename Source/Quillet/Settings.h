#pragma once

#include <string_view>

#include "Engine/Core/AppStatic.h"
#include "Platform/Clock.h"

namespace Cinder::Quillet {

/// The layer's own switches and the date of the first start. The game's switches are those of GameSettings.
struct Settings {
    static constexpr std::string_view VIBRO_KEY = "vibro";
    static constexpr std::string_view SOUND_KEY = "sound";
    static constexpr std::string_view START_GAME_STAMP = "start_game_stamp";

    /// As loaded; setting them stores nothing.
    static inline AppStatic<bool> VibrationIsActive;
    static inline AppStatic<bool> SoundIsActive;

    /// Whether this start made the settings.
    static inline AppStatic<bool> IsFirstRun;
    static inline AppStatic<bool> isLoad;

    /// Makes them, switched on and dated today, unless both switches are stored.
    static void Load();

    /// The earliest date when none can be read.
    static DateTime GetStartGameDate();
};

}  // namespace Cinder::Quillet
