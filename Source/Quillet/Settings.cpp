/*
 * Fills the in-memory switches from the preference store, first writing defaults if the stored
 * pair is incomplete.
 */
#include "Quillet/Settings.h"

#include "Platform/Platform.h"

namespace Cinder::Quillet {

void Settings::Load() {
    PreferenceStore& preferences = Platform::Preferences();
    *isLoad = true;
    // One missing key is enough to reset both: a stored sound of 0 without a vibration key becomes
    // 1 again, and the start date is rewritten.
    if (!preferences.HasKey(VIBRO_KEY) || !preferences.HasKey(SOUND_KEY)) {
        *IsFirstRun = true;
        preferences.SetInt(VIBRO_KEY, 1);
        preferences.SetInt(SOUND_KEY, 1);
        preferences.SetString(START_GAME_STAMP, FormatDate(Platform::Now()));
    }
    *VibrationIsActive = preferences.GetInt(VIBRO_KEY) != 0;
    *SoundIsActive = preferences.GetInt(SOUND_KEY) != 0;
}

DateTime Settings::GetStartGameDate() {
    return ParseDateTime(Platform::Preferences().GetString(START_GAME_STAMP)).value_or(EarliestDate);
}

}  // namespace Cinder::Quillet
