#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {

class UnlockableZoneComponent;

struct DoorData {
    Ref<SceneObject> Door;
    float DeltaAngleY = 0;  ///< By how much it turns about the vertical to open.
};

/// The doors of the unlockable zone on the same object.
class UnlockZoneDoorsOpenComponent final : public Component {
public:
    std::vector<DoorData> DoorsData;

    /// Found at creation.
    Ref<Cinder::UnlockableZoneComponent> UnlockableZoneComponent;

    void OnCreate() override;
};

}  // namespace Cinder
