#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class GameZoneBoundsComponent;

/// Walk to the helpers' spot and hire the first one.
class BuyHelperTutorialState final : public TutorialStateSystemBase {
public:
    Ref<GameZoneBoundsComponent> targetHelpersZone;
    Ref<SceneObject> buyPointer;
    Vec3 targetPosition;

private:
    static constexpr float resumeWater = 200;

    void OnStateBegin() override;
    void OnCompleteStateForced() override;
    void OnHelperBought();
};

}  // namespace Cinder
