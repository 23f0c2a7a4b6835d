/*
 * Adds up the time played and sends one analytics event for each mark in minutes that it reaches.
 * OnCreate restores the total and the marks already reached; OnFrame gathers frame times and, once
 * a minute's worth is there, moves it into the total and stores that. CheckPlayTimeAchievements
 * then tries the marks still open.
 */
#include "Quillet/PlaytimeAchivements.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"

namespace Cinder::Quillet {
namespace {

constexpr int minute = 60;

std::string KeyOf(const PlaytimeAchivements::PlaytimeAchivement& achivement) {
    // The key holds the mark's index, so reordering the list of minutes would attach stored
    // results to other marks.
    return fmt::format("playTimeAchivements_{}", achivement.NumberOfAchivement);
}

}  // namespace

std::string PlaytimeAchivements::PlaytimeAchivement::ValueString() const {
    return fmt::format("{}", Value);
}

std::string PlaytimeAchivements::PlaytimeAchivement::ValueWithoutComma() const {
    return ValueString();  // Numbers are written with a point in every language.
}

PlaytimeAchivements::PlaytimeAchivements() {
    for (const float minutes : {1.0f, 2.0f, 3.0f, 5.0f, 10.0f, 15.0f, 20.0f, 30.0f}) {
        // The size before the insertion is the index: 1 minute gets 0, and 30 minutes gets 7.
        Achivements.push_back({.Value = minutes, .NumberOfAchivement = static_cast<int>(Achivements.size())});
    }
}

void PlaytimeAchivements::CheckPlayTimeAchievements(int playTimeMinutes) {
    for (PlaytimeAchivement& achivement : Achivements) {
        if (achivement.Achived) continue;
        HandlePlaytimeAchivement(achivement, playTimeMinutes);
        // Stored at once, so that the mark is not sent again after a restart.
        if (achivement.Achived) Platform::Preferences().SetInt(KeyOf(achivement), 1);
    }
}

void PlaytimeAchivements::HandlePlaytimeAchivement(PlaytimeAchivement& achivement, int playTimeMinutes) const {
    // Several marks can pass in one check: at 4 minutes those of 1, 2 and 3 are reached, and that
    // of 5 stays open.
    if (achivement.Achived || achivement.Value > static_cast<float>(playTimeMinutes)) return;
    Platform::Services().Analytics->LogEvent("Playtime_", {{"Time", achivement.Value}});
    Log::Info("<color=blue>PlayTime: {} min.</color>", playTime / minute);
    achivement.Achived = true;
}

void PlaytimeAchivements::OnCreate() {
    const PreferenceStore& preferences = Platform::Preferences();
    playTime = preferences.GetInt(PLAY_TIME_KEY);
    Object().KeepAcrossLoads();
    Log::Info("{}Play", playTime);
    for (PlaytimeAchivement& achivement : Achivements) achivement.Achived = preferences.GetInt(KeyOf(achivement)) == 1;
}

void PlaytimeAchivements::OnFrame() {
    *oneMin += Time::Delta();
    if (*oneMin < minute) return;
    const int seconds = static_cast<int>(std::exchange(*oneMin, 0));
    // The total stops at the largest int instead of overflowing: the old value is first lowered to
    // leave room for the seconds added.
    playTime = std::min(playTime, std::numeric_limits<int>::max() - seconds) + seconds;
    StorePlayTime();  // Now, because a phone rarely lets a game end in an orderly way.
    if (playTime % minute == 0) CheckPlayTimeAchievements(playTime / minute);
}

void PlaytimeAchivements::StorePlayTime() const {
    Platform::Preferences().SetInt(PLAY_TIME_KEY, playTime);
}

}  // namespace Cinder::Quillet
