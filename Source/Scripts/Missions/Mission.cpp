/*
 * Runs a mission from its conditions to its results. Initialize subscribes to the conditions, each
 * completion leads back to ConditionComplete, and once all are met the mission raises its own
 * event and, with auto reward, grants the results. A receipt key in the preferences records the
 * grant.
 */
#include "Scripts/Missions/Mission.h"

#include <fmt/core.h>
#include <algorithm>

#include "Platform/Platform.h"

namespace Cinder {

void Mission::Initialize(bool autoReward, const MissionArgs& args) {
    _autoReward = autoReward;
    // Subscribing and preparing the results come first, because a condition can complete inside
    // its own Initialize from stored progress, and the reward may follow at once. Outside
    // listeners must be attached before this call for the same reason.
    for (const auto& condition : missionConditions)
        condition->OnConditionComplete.AddUnique(this, &Mission::ConditionComplete);
    for (const auto& result : missionResults) result->Initialize(args);
    for (const auto& condition : missionConditions) condition->Initialize({});
}

bool Mission::ConditionIsComplete() const {
    return std::ranges::all_of(missionConditions, &MissionConditionBase::ConditionComplete);
}

bool Mission::ResultIsReceive() const {
    return Platform::Preferences().HasKey(ReceiptKey());
}

bool Mission::MissionIsAvailable(const MissionArgs& args) const {
    return std::ranges::all_of(missionConditions,
                               [&](const auto& condition) { return condition->ConditionIsAvailable(args); });
}

float Mission::GetCompleteProgress() const {
    // A mission without conditions counts as complete, as in ConditionIsComplete.
    if (missionConditions.empty()) return 1;
    float sum = 0;
    for (const auto& condition : missionConditions) sum += condition->GetCompleteProgress();
    return sum / static_cast<float>(missionConditions.size());
}

bool Mission::TryReceiveResult() {
    if (ResultIsReceive()) return true;
    if (!ConditionIsComplete()) return false;
    for (const auto& result : missionResults) result->ReceiveResult();
    OnReceiveResult();
    return true;
}

void Mission::ClearSave() {
    for (const auto& condition : missionConditions) condition->ClearMissionData();
    Platform::Preferences().DeleteKey(ReceiptKey());
}

void Mission::ClearEvents() {
    ClearConditionEvents();
    OnResultReceive.Clear();
}

void Mission::ConditionComplete() {
    if (ResultIsReceive() || !ConditionIsComplete()) return;
    OnConditionComplete.Raise(*this);
    if (_autoReward) TryReceiveResult();
    ClearConditionEvents();
}

void Mission::OnReceiveResult() {
    // The receipt is stored before the event, so a handler that calls TryReceiveResult grants
    // nothing twice.
    Platform::Preferences().SetInt(ReceiptKey(), 1);
    OnResultReceive.Raise(*this);
    OnResultReceive.Clear();
}

void Mission::ClearConditionEvents() {
    // This also drops the mission's own subscription, so later progress goes unnoticed until
    // Initialize runs again.
    for (const auto& condition : missionConditions) condition->ClearEvents();
    OnConditionComplete.Clear();
}

std::string Mission::ReceiptKey() const {
    return fmt::format("{0}_{1}", "Mission", uniqueMissionID);
}

}  // namespace Cinder
