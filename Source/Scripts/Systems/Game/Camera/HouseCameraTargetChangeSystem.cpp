/*
 * Swaps in a shared house preset when the player enters a house that asks for it, and puts back
 * the preset from before on leaving. The house entered last and the saved preset carry the state
 * between the two events.
 */
#include "Scripts/Systems/Game/Camera/HouseCameraTargetChangeSystem.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void HouseCameraTargetChangeSystem::OnInit() {
    using Self = HouseCameraTargetChangeSystem;
    cameraMovementSystem = Tornel::Bootstrap::GetSystem<CameraMovementSystem>();
    for (ComingHouseComponent* house : Scene::Current().FindAll<ComingHouseComponent>(Search::IncludeInactive)) {
        if (!house->ChangeCameraView) continue;
        house->OnPlayerEnter.Add(this, &Self::OnHouseEnter);
        house->OnPlayerExit.Add(this, &Self::OnHouseExit);
    }
    PlayerControlsData->OnPlayerChange.Add(this, &Self::UpdateTarget);
    PlayerControlsData->OnControlChange.AddListener(this, &Self::UpdateTarget);
    UpdateTarget();
}

void HouseCameraTargetChangeSystem::UpdateTarget() {
    houseFollowProperties.SetTarget(PlayerControlsData->CurrentPlayer()->Object());
}

void HouseCameraTargetChangeSystem::OnHouseEnter(ComingHouseComponent& house) {
    // Set before SetFollowProperties, which reads it. The camera slows on coming in from outside,
    // but keeps its speed when going from one house straight into another.
    houseFollowProperties.SetSlowDownTranslation(!currentHouse);
    currentHouse = house;
    // Without this check, a second house would save the house preset as its own predecessor, and
    // leaving would never bring back the outer view.
    if (!HousePresetIsCurrent()) lastProperties = cameraMovementSystem->FollowProperties();
    cameraMovementSystem->SetFollowProperties(houseFollowProperties);
}

void HouseCameraTargetChangeSystem::OnHouseExit(ComingHouseComponent& house) {
    // When house B is entered before A is left, the late exit from A is ignored.
    if (currentHouse != &house) return;
    houseFollowProperties.SetSlowDownTranslation(true);
    currentHouse = nullptr;
    // If another system has changed the preset meanwhile, that choice stays.
    if (HousePresetIsCurrent()) cameraMovementSystem->SetFollowProperties(lastProperties);
}

bool HouseCameraTargetChangeSystem::HousePresetIsCurrent() const {
    return cameraMovementSystem->FollowProperties().Get() == &houseFollowProperties;
}

}  // namespace Cinder
