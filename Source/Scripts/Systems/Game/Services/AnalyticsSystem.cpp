/*
 * Turns tutorial steps into analytics events, with the step's name appended to a fixed prefix, and
 * stores a mark in the preferences at the first start.
 */
#include "Scripts/Systems/Game/Services/AnalyticsSystem.h"

#include <fmt/format.h>

#include "Platform/Platform.h"
#include "Platform/Services/AnalyticsClient.h"

namespace Cinder {

void AnalyticsSystem::TutorialStepStart(std::string_view nameStepTutorial) {
    Platform::Services().Analytics->LogEvent(fmt::format("Tutorial_Start_{}", nameStepTutorial));
}

void AnalyticsSystem::TutorialStepComplited(std::string_view nameStepTutorial) {
    Platform::Services().Analytics->LogEvent(fmt::format("Tutorial_Complited_{}", nameStepTutorial));
}

void AnalyticsSystem::OnCreate() {
    if (!Instance) Instance = this;
}

void AnalyticsSystem::OnFirstGameStart() {
    PreferenceStore& preferences = Platform::Preferences();
    // A value already stored is left alone, so later launches write nothing.
    if (!preferences.HasKey(FIRST_GAME_SAVE_KEY)) preferences.SetInt(FIRST_GAME_SAVE_KEY, 1);
}

}  // namespace Cinder
