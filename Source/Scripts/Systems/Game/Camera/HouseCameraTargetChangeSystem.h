#pragma once

#include "Scripts/Data/CameraFollowProperties.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class CameraMovementSystem;
class ComingHouseComponent;

/// Gives the camera a preset of its own while the player is in a house that asks for it.
class HouseCameraTargetChangeSystem final : public Tornel::GameSystem {
public:
    CameraFollowProperties houseFollowProperties;

    void OnInit() override;

    void UpdateTarget();
    void OnHouseEnter(ComingHouseComponent& house);
    void OnHouseExit(ComingHouseComponent& house);

private:
    bool HousePresetIsCurrent() const;

    Ref<ComingHouseComponent> currentHouse;
    Ref<ICameraFollowProperties> lastProperties;
    Ref<CameraMovementSystem> cameraMovementSystem;
};

}  // namespace Cinder
