/*
 * Opens the target zone, requests a helicopter pickup after a short delay, and completes when the
 * fire zone is out. The target moves from the fire to the pickup when one spawns, and back to the
 * fire when the pickup system asks for it. A coroutine runs the opening part; events run the rest.
 */
#include "Scripts/Systems/Game/Tutorial/HelicopterTutorialState.h"

#include "Engine/Core/Log.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/GameBoostersTimersWindow.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

GameBoostersReceiveSystem& Pickups() {
    return Tornel::Bootstrap::GetSystem<GameBoostersReceiveSystem>();
}

}  // namespace

// Replaces the base behaviour entirely, so passing this step over switches no objects and moves no
// body.
void HelicopterTutorialState::CompleteStateForced() {
    zoneUIScreen->OnHide.Add(this, &HelicopterTutorialState::MoveCamera);
}

void HelicopterTutorialState::OnStateBegin() {
    ReportStart();
    if (fireZone->FireLuquidated()) return CompleteState();

    CompleteStateForced();
    fireZone->OnZoneLuquidate.Add(this, &HelicopterTutorialState::OnZoneLiquidate);
    activation = Start(Activate());
}

Routine HelicopterTutorialState::Activate() {
    if (!CheckTargetZone()) co_return;
    targetZone->UnlockZone();
    MoveCamera();
    co_await Seconds(pickupDelay);

    // Where the body stands there may be no room for a pickup, and then none appears.
    ChangeTarget(fireZone->Position());
    // Listens only during the request, so other pickups do not move the target. The spawn event
    // has to be raised within the call to be heard.
    Pickups().OnBoosterSpawn.Add(this, &HelicopterTutorialState::PointAtPickup);
    Pickups().GetTutorilHelicopter();
    Pickups().OnBoosterSpawn.RemoveAll(this);
}

void HelicopterTutorialState::PointAtPickup() {
    Pickups().OnNeedChangeTargetTutorial.Add(this, &HelicopterTutorialState::SetHelperZoneTarget);
    ChangeTarget(Pickups().HellicopterTutorialPos);
}

void HelicopterTutorialState::SetHelperZoneTarget() {
    Pickups().OnNeedChangeTargetTutorial.RemoveAll(this);
    ChangeTarget(fireZone->Position());
}

void HelicopterTutorialState::MoveCamera() {
    // Drops the panel's handler, so a later hide does not open the zone again.
    zoneUIScreen->OnHide.RemoveAll(this);
    if (CheckTargetZone()) OpenZone(*targetZone, false, true);
}

void HelicopterTutorialState::OnZoneLiquidate() {
    // The fire can go out during the delay, and the pickup would then appear after the step had
    // ended.
    activation.Stop();
    fireZone->OnZoneLuquidate.RemoveAll(this);
    Pickups().OnNeedChangeTargetTutorial.RemoveAll(this);
    GameData->GameBoostersData.DeactivateBooster(GameBoosterID::Helicopter_Control);
    Tornel::UIManager::GetUIScreen<RewardedAdScreen>().GameBoostersTimersWindow->Remove(
        GameBoosterID::Helicopter_Control);
    CompleteState();
}

bool HelicopterTutorialState::CheckTargetZone() const {
    if (!targetZone) Log::Error("TargetZone is not assigned in HelicopterTutorialState.");
    return static_cast<bool>(targetZone);
}

}  // namespace Cinder
