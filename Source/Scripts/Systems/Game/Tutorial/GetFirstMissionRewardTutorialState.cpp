/*
 * Chains two button clicks: the first subscribes to the reward button, and the second completes
 * the step. Both pointers show from the start, and each handler unsubscribes itself first, so
 * clicks on the reward button before the missions are opened do not count.
 */
#include "Scripts/Systems/Game/Tutorial/GetFirstMissionRewardTutorialState.h"

#include "Engine/UI/Button.h"

namespace Cinder {

void GetFirstMissionRewardTutorialState::OnStateBegin() {
    missionsPointer->SetActive(true);
    getRewardPointer->SetActive(true);
    openMissionsButton->OnClick.Add(this, &GetFirstMissionRewardTutorialState::OnMissionsOpened);
}

void GetFirstMissionRewardTutorialState::OnMissionsOpened() {
    openMissionsButton->OnClick.RemoveAll(this);
    missionsPointer->SetActive(false);
    getRewardButton->OnClick.Add(this, &GetFirstMissionRewardTutorialState::OnRewardTaken);
}

void GetFirstMissionRewardTutorialState::OnRewardTaken() {
    getRewardButton->OnClick.RemoveAll(this);
    getRewardPointer->SetActive(false);
    CompleteState();
}

}  // namespace Cinder
