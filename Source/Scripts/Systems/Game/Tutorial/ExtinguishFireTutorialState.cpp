/*
 * Runs a step around a single fire zone: its bounds switch the arrow off inside and on outside,
 * the tank is topped up if the step asks for it, and the zone's liquidation event ends the step.
 * The base class owns this flow and calls two hooks, through which the on-foot variant adds its
 * pointer for leaving the engine.
 */
#include "Scripts/Systems/Game/Tutorial/ExtinguishFireTutorialState.h"

#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"

namespace Cinder {

void ExtinguishFireTutorialState::OnStateBegin() {
    if (targetFireZone->FireLuquidated()) return CompleteState();

    ReportStart();
    GameZoneBoundsComponent& bounds = *targetFireZone->AttachedGameZoneBounds;
    bounds.SetActive(true);
    bounds.OnZoneEnter.Add(this, &ExtinguishFireTutorialState::OnZoneEnter);
    bounds.OnZoneExit.Add(this, [this] { ChangePointerNeed(true); });
    targetFireZone->OnZoneLuquidate.Add(this, &ExtinguishFireTutorialState::OnZoneLiquidate);
    if (needInfiniteExtinguisherStock) RunnerTank().OnTenPercentsLeft.Add(this, &ExtinguishFireTutorialState::TopUp);
    // Whoever is already inside when the step begins is treated as having just entered.
    if (bounds.ControlStaying(PlayerControlsData->CurrentControl())) OnZoneEnter();
    OnStateBeginCallback();
}

void ExtinguishFireTutorialState::OnCompleteStateForced() {
    RunnerTank().SetStock(resumeWater);
    OnCompleteStateForcedCallback();
}

void ExtinguishFireTutorialState::OnZoneEnter() {
    // Set before ChangePointerNeed, whose event makes the listener read both flags. Nothing here
    // sets it back, so leaving the zone brings back only the arrow.
    if (disablePointerIfPlayerEnterToZone) targetPointerNeed = false;
    ChangePointerNeed(false);
}

void ExtinguishFireTutorialState::TopUp() {
    // A top-up that leaves a huge tank below its tenth would call for the next from within, without end.
    if (std::exchange(toppingUp, true)) return;
    RunnerTank().ChangeStock(topUpWater);
    toppingUp = false;
}

void ExtinguishFireTutorialState::OnZoneLiquidate() {
    targetFireZone->AttachedGameZoneBounds->OnZoneEnter.RemoveAll(this);
    targetFireZone->AttachedGameZoneBounds->OnZoneExit.RemoveAll(this);
    targetFireZone->OnZoneLuquidate.RemoveAll(this);
    // The tank belongs to the player's data and outlives the step, so a handler left on it would
    // go on topping it up.
    RunnerTank().OnTenPercentsLeft.RemoveAll(this);
    CompleteState();
}

void ExtinguishZoneWithPlayerTutorialState::OnStateBeginCallback() {
    ReportStart();
    // Someone who is on foot already would be shown back into the engine.
    if (PlayerControlsData->CurrentControl() == CurrentControl::Running_Player) return;
    drivePointer->SetActive(true);
    PlayerControlsData->OnControlChange.AddListener(this, &ExtinguishZoneWithPlayerTutorialState::OnControlChange);
}

void ExtinguishZoneWithPlayerTutorialState::OnCompleteStateForcedCallback() {
    if (!targetFireZone->FireLuquidated()) targetFireZone->AttachedGameZoneBounds->SetActive(true);
}

void ExtinguishZoneWithPlayerTutorialState::OnControlChange(CurrentControl /*control*/) {
    drivePointer->SetActive(false);
    PlayerControlsData->OnControlChange.RemoveListener(this, &ExtinguishZoneWithPlayerTutorialState::OnControlChange);
}

}  // namespace Cinder
