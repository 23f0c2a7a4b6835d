/*
 * Waits for the player's first control change, whatever the new control is, and then ends the step
 * and shuts the garage. Until then the garage zone's events clear the target inside it and restore
 * it outside. A saved game that has passed the step goes straight to the shutting routine.
 */
#include "Scripts/Systems/Game/Tutorial/DriveCarTutorialState.h"

#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Systems/Game/Camera/CameraFollowPropertiesChangeSystem.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void DriveCarTutorialState::OnStateBegin() {
    drivePointer->SetActive(false);
    _finger->SetActive(true);
    ReportStart();
    garageImprovementsSystem = Tornel::Bootstrap::GetSystem<GarageImprovementsSystem>();
    PlayerControlsData->OnControlChange.AddListener(this, &DriveCarTutorialState::OnControlChange);
    garageZone->OnZoneEnter.Add(this, [this] { ChangeTarget(std::nullopt); });
    garageZone->OnZoneExit.Add(this, [this] { ChangeTarget(targetPosition); });
    ChangeTarget(targetPosition);
}

void DriveCarTutorialState::OnControlChange(CurrentControl /*control*/) {
    PlayerControlsData->OnControlChange.RemoveListener(this, &DriveCarTutorialState::OnControlChange);
    garageZone->OnZoneEnter.RemoveAll(this);
    garageZone->OnZoneExit.RemoveAll(this);
    Start(DeactivateGarage());
    for (const auto& hint : {_finger, drivePointer, driveButtonParent}) hint->SetActive(false);
    CompleteState();
}

Routine DriveCarTutorialState::DeactivateGarage() {
    // By the next frame CompleteState has run, so if this was the last step the tutorial already
    // counts as complete and the garage stays open.
    co_await NextFrame();
    if (PlayerData->TutorialData.TutorialCompleteness()) co_return;  // Nothing would open the garage again.
    garageZone->SetActive(false);
    Tornel::Bootstrap::GetSystem<CameraFollowPropertiesChangeSystem>().SetDefaultFollowProperties();
}

}  // namespace Cinder
