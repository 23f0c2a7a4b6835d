/*
 * Runs a one-time hint: entering the trigger shows the stairs pointer, leaving it stores the key
 * and removes the hint, and a later creation that finds the key removes the hint at once.
 */
#include "Scripts/Components/SkyscraperTutorialState.h"

#include "Engine/Scene/SceneObject.h"
#include "Platform/Platform.h"
#include "Scripts/Components/RunningPlayer.h"

namespace Cinder {

bool SkyscraperTutorialState::WasComplete() {
    return Platform::Preferences().HasKey(SAVE_KEY);
}

void SkyscraperTutorialState::OnCreate() {
    if (WasComplete()) Vanish();
}

void SkyscraperTutorialState::OnTriggerEnter(SceneObject& other) {
    auto* runner = other.Find<RunningPlayer>();
    if (runner == nullptr) return;
    runner->SetIsBuldingState(true);
    colliderObject->SetActive(true);
    stairsPointer->SetActive(true);
    OnStateBegin.Raise();
}

void SkyscraperTutorialState::OnTriggerExit(SceneObject& other) {
    auto* runner = other.Find<RunningPlayer>();
    if (runner == nullptr) return;
    runner->SetIsBuldingState(false);
    OnStateComplete.Raise();
    Platform::Preferences().SetInt(SAVE_KEY, 1);
    Vanish();
}

void SkyscraperTutorialState::Vanish() {
    stairsPointer->Destroy();
    colliderObject->Destroy();
    // This goes last, since the two lines above still read the component's fields.
    Destroy();
}

}  // namespace Cinder
