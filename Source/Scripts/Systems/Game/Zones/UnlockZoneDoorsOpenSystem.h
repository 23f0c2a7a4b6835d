#pragma once

#include <vector>

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class UnlockZoneDoorsOpenComponent;

/// Swings a zone's doors as it opens and locks. Those of a zone that is open at the start stand open.
class UnlockZoneDoorsOpenSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    /// A door and the rotation in which it is shut.
    struct ShutDoor {
        Ref<SceneObject> Door;
        Quat Rotation;
    };

    void OnZoneUnlock(const UnlockZoneDoorsOpenComponent& component) const;
    void OnZoneLock(const UnlockZoneDoorsOpenComponent& component) const;

    /// Measured from the shut door, so that a zone reopened while its doors still swing leaves none ajar.
    Quat RotationOf(const SceneObject& door, float openBy) const;

    std::vector<ShutDoor> shutDoors;
};

}  // namespace Cinder
