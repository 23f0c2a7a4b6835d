/*
 * Holds what the tutorial steps share: switching objects, reporting, announcing target changes and
 * opening zones. A step enters through BeginState or, when a saved game has passed it,
 * CompleteStateForced, and leaves through CompleteState. Its events carry no data, so listeners
 * read the step's getters in return.
 */
#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Systems/Game/Services/AnalyticsSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void TutorialStateSystemBase::BeginState() {
    SwitchObjects();
    OnStateBegin();
}

void TutorialStateSystemBase::CompleteStateForced() {
    SwitchObjects();
    if (changeFinalPosition) PlayerControlsData->CurrentPlayer()->SetPosition(finalPlayerPosition);
    OnCompleteStateForced();
}

void TutorialStateSystemBase::CompleteState() {
    // Reported before the event, because the next step begins inside Raise and would otherwise
    // report its start first.
    AnalyticsSystem::Instance->TutorialStepComplited(StateName);
    OnStateComplete.Raise();
}

void TutorialStateSystemBase::ReportStart() const {
    AnalyticsSystem::Instance->TutorialStepStart(StateName);
}

void TutorialStateSystemBase::ChangeTarget(const std::optional<Vec3>& newTarget) {
    // Stored first, as listeners read CurrentTarget during the event.
    SetCurrentTarget(newTarget);
    OnTargetChange.Raise();
}

void TutorialStateSystemBase::ChangePointerNeed(bool need) {
    upRotatePointerNeed = need;
    OnTargetChange.Raise();
}

std::optional<Vec3> TutorialStateSystemBase::UnlessZero(Vec3 point) {
    return glm::length(point) < DirectionEpsilon ? std::nullopt : std::optional(point);
}

void TutorialStateSystemBase::OpenZone(UnlockableZoneComponent& zone, bool withAnimation, bool withCameraShowing) {
    auto& unlocking = Tornel::Bootstrap::GetSystem<UnlockZoneSystem>();
    // The callback may run after this call returns, so the flags are copied; the zone is held by
    // reference and must still exist then.
    unlocking.WhenIdle(
        [=, &unlocking, &zone] { unlocking.ForceUnlockingZone(zone, withAnimation, withCameraShowing); });
}

void TutorialStateSystemBase::PlaceRunner(Vec3 position) const {
    SceneObject& runner = PlayerControlsData->RunningPlayer->Object();
    runner.SetActive(false);
    runner.SetPosition(position);
    runner.SetActive(true);
}

ResourceStorage& TutorialStateSystemBase::RunnerTank() const {
    return PlayerData->ExtinguishingRunningProperties.ExtinguisherStock;
}

void TutorialStateSystemBase::SwitchObjects() const {
    for (const auto& object : activatedObjects) object->SetActive(true);
    // An object in both lists ends up switched off.
    for (const auto& object : deactivatedObjects) object->SetActive(false);
}

}  // namespace Cinder
