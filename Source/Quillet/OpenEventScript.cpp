/*
 * Stores the current time if no launch date is stored yet, then measures how long ago the stored
 * one was.
 */
#include "Quillet/OpenEventScript.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Platform.h"

namespace Cinder::Quillet {
namespace {

constexpr std::string_view launchDateKey = "LaunchDate";

void CheckRetention() {
    PreferenceStore& preferences = Platform::Preferences();
    const DateTime now = Platform::Now();
    if (preferences.GetString(launchDateKey).empty()) preferences.SetString(launchDateKey, FormatDateTime(now));

    const DateTime firstLaunch = ParseDateTime(preferences.GetString(launchDateKey)).value_or(EarliestDate);
    // Whole periods of 24 hours count, not calendar days: after a first launch on Monday at 20:00,
    // Tuesday 09:00 gives 0 and Tuesday 21:00 gives 1.
    if (std::chrono::floor<std::chrono::days>(now - firstLaunch).count() == 1) {
        Log::Info("[Quillet SDK] Retention event tracked");
    }
}

}  // namespace

void OpenEventScript::OnCreate() {
    Log::Info("[Quillet SDK] App open event tracked");
    Object().KeepAcrossLoads();
    CheckRetention();
}

}  // namespace Cinder::Quillet
