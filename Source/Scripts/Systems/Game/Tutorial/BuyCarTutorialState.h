#pragma once

#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class GameZoneBoundsComponent;

/// Walk to the garage and buy the fire engine.
class BuyCarTutorialState final : public TutorialStateSystemBase {
public:
    BuyCarTutorialState() { targetPointerNeed = false; }

    Ref<GameZoneBoundsComponent> targetCarZone;
    Ref<SceneObject> buyPointer;
    Vec3 targetPosition;

    /// Shown while the body stands in the garage.
    std::vector<Ref<SceneObject>> objectsToToggleOnZone;

private:
    void OnStateBegin() override;
    void OnCompleteStateForced() override;
    void SetInZone(bool inside);
    void OnCarBought();
};

}  // namespace Cinder
