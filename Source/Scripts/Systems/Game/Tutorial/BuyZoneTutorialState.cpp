/*
 * Opens the zone at once, then shows it in a timed camera tour and completes when the tour ends.
 */
#include "Scripts/Systems/Game/Tutorial/BuyZoneTutorialState.h"

#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void BuyZoneTutorialState::OnStateBegin() {
    ReportStart();
    // The forced path does the lasting work, so the zone ends up open with or without the tour.
    OnCompleteStateForced();
    Start(Tour());
}

void BuyZoneTutorialState::OnCompleteStateForced() {
    disablePlayerZone->SetActive(false);
    OpenZone(*targetUnlockableZoneComponent, true, false);
}

Routine BuyZoneTutorialState::Tour() {
    LookAt(*startPosition);
    cameraHold.Begin(followProperties);
    // Suspends the routine, not the game. At the default 2 seconds per stop the tour lasts about
    // 4.
    co_await Seconds(changeTargetDuration);

    LookAt(*endPosition);
    Tornel::Bootstrap::GetSystem<CameraMovementSystem>().SetFollowProperties(followProperties);
    co_await Seconds(changeTargetDuration);

    // The hold is ended before completion, so what follows does not start with the camera still
    // held.
    cameraHold.End();
    UserInput->ChangeInputLock(false);
    CompleteState();
}

void BuyZoneTutorialState::LookAt(SceneObject& stop) {
    followProperties.SetTarget(stop);
    followProperties.SetTargetPosition(stop.Position());
}

}  // namespace Cinder
