/*
 * Runs the steps in order and keeps the marker and arrow in line with the current one. At start,
 * steps that the saved index has passed are replayed in their forced form, and the rest are
 * subscribed to. Each completion saves progress, advances currentStateIndex and begins the next
 * step, until the index reaches the end and CompleteTutorial runs. Target changes go through
 * CheckPointerExisting, and OnUpdate then turns the arrow.
 */
#include "Scripts/Systems/Game/Tutorial/TutorialSystem.h"

#include <algorithm>

#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/PointerMotionComponent.h"
#include "Scripts/Extensions/TransformExtensions.h"
#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

void TutorialSystem::OnInit() {
    if (!PlayerData->TutorialData.TutorialCompleteness()) InitializeTutorial();
}

void TutorialSystem::OnUpdate() {
    if (currentPointerExisting) RotatePointer();
}

void TutorialSystem::InitializeTutorial() {
    PlayerControlsData->ReplacePlayer(CurrentControl::Running_Player, emptyPlayerTemplate);
    Retune(startChangeIntensity, ExtinguishingType::Player);

    // A saved index past the list is cut to its size: 9 with 7 steps becomes 7, so all are passed
    // over and the tutorial completes.
    currentStateIndex = std::min<size_t>(PlayerData->TutorialData.CurrentStateIndex(), tutorialStates.size());
    for (size_t i = 0; i < tutorialStates.size(); ++i) {
        if (i < currentStateIndex) {
            tutorialStates[i]->CompleteStateForced();
        } else {
            tutorialStates[i]->OnStateComplete.Add(this, &TutorialSystem::OnStateComplete);
        }
    }
    TryBeginState();
}

void TutorialSystem::TryBeginState() {
    if (currentStateIndex >= tutorialStates.size()) return CompleteTutorial();
    CheckPointerExisting();
    CurrentState().OnTargetChange.Add(this, &TutorialSystem::CheckPointerExisting);
    // Must stay last. A step whose goal is already met completes inside this call, so
    // currentStateIndex may have moved on, even past the end, by the time it returns.
    CurrentState().BeginState();
}

void TutorialSystem::CheckPointerExisting() {
    _delayTween.Kill();
    for (const auto& arrow : {tutorialArrow, tutorialArrowCar, tutorialHelicopterArrow}) arrow->SetActive(false);
    _tutorialObject = ArrowOf(PlayerControlsData->CurrentControl());

    const std::optional<Vec3> target = CurrentState().CurrentTarget();
    currentPointerExisting = target.has_value();
    _delayTween = After(arrowDelay, [this] {
                      _tutorialObject->SetActive(currentPointerExisting && CurrentState().UpRotatePointerNeed());
                  }).InRealTime();
    pointer->Object().SetActive(currentPointerExisting && CurrentState().TargetPointerNeed());
    if (target) pointer->SetPivot(*target);
}

void TutorialSystem::RotatePointer() {
    const Vec3 body = PlayerControlsData->CurrentPlayer()->Position();
    const Vec3 target = CurrentState().CurrentTarget().value_or(body);
    _tutorialObject->SetWorldPose(
        {body + Axis::Up * arrowHeight, LookRotation(TransformExtensions::XZ(target - body))});
}

void TutorialSystem::OnStateComplete() {
    TutorialStateSystemBase& state = CurrentState();
    state.OnTargetChange.RemoveAll(this);
    state.OnStateComplete.RemoveAll(this);
    // Saved before the index moves on, since TryBeginState may run through further steps before
    // returning.
    PlayerData->TutorialData.CompleteState(state);
    ++currentStateIndex;
    TryBeginState();
}

void TutorialSystem::CompleteTutorial() {
    PlayerData->TutorialData.CompleteTutorial();
    _isCompleted = true;
    Retune(finalChangeIntensity, ExtinguishingType::Car);
    for (const auto& object : objectsToActivateFinally) object->SetActive(true);
    for (const auto& zone : zonesToActivateFinally) zone->SetActive(true);

    // CurrentState has no step to return now, so neither the delayed arrow nor OnUpdate may ask
    // for it.
    _delayTween.Kill();
    currentPointerExisting = false;
    // Null if all the steps were passed over at start, as no arrow was chosen.
    if (_tutorialObject) _tutorialObject->SetActive(false);
    pointer->Object().SetActive(false);
    screen->DirectionPointer->Object().SetActive(false);
}

Ref<SceneObject> TutorialSystem::ArrowOf(CurrentControl control) const {
    switch (control) {
        case CurrentControl::Running_Player: return tutorialArrow;
        case CurrentControl::Car_Player: return tutorialArrowCar;
        default: return tutorialHelicopterArrow;
    }
}

void TutorialSystem::Retune(const std::vector<FireIntensityTuneData>& tunes, ExtinguishingType type) {
    for (const FireIntensityTuneData& tune : tunes) {
        for (const auto& source : tune.FireZone->FireSources) {
            // Multiplies the present intensity, so tunes on the same source compound: 10 at 0.5
            // gives 5, and 1.5 later gives 7.5, not 15.
            source->SetIntensity(source->Intensity * tune.TargetIntensityMultiplier, ExtinguishingArgs{type}, true);
        }
    }
}

}  // namespace Cinder
