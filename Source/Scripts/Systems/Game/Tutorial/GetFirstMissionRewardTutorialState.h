#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class Button;

/// Open the missions window and take the reward. It waits for missions to be switched on; no scene uses it yet.
class GetFirstMissionRewardTutorialState final : public TutorialStateSystemBase {
public:
    Ref<SceneObject> missionsPointer;
    Ref<SceneObject> getRewardPointer;
    Ref<Button> openMissionsButton;
    Ref<Button> getRewardButton;

    void CompleteStateForced() override {}

private:
    void OnStateBegin() override;
    void OnMissionsOpened();
    void OnRewardTaken();
};

}  // namespace Cinder
