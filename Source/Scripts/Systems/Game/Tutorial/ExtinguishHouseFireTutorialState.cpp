/*
 * Leads the player from the hydrant to the burning house. The house starts barred; a full tank
 * opens it, moves the target to its door and starts the refilling, and the end of the fire removes
 * the handlers and completes the step. The tank's stock events drive the first half, the house's
 * enter and exit events the second.
 */
#include "Scripts/Systems/Game/Tutorial/ExtinguishHouseFireTutorialState.h"

#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"

namespace Cinder {

void ExtinguishHouseFireTutorialState::OnStateBegin() {
    ReportStart();
    hydrantZone->SetActive(true);
    OpenZone(*targetLockedZone, false, false);
    // Checked after the hydrant and the locked zone are opened, so both are available even when
    // the fire is already out.
    if (targetFireZone->FireLuquidated()) return CompleteState();

    ResourceStorage& tank = RunnerTank();
    tank.OnStockEnd.Add(this, &ExtinguishHouseFireTutorialState::OnStockEnd);
    tank.OnStockFull.Add(this, &ExtinguishHouseFireTutorialState::OnStockFull);
    targetFireZone->OnZoneLuquidate.Add(this, &ExtinguishHouseFireTutorialState::OnZoneLiquidate);
    SetHouseOpen(false);
    ChangeTarget(hydrantPosition);
    // Must come after the subscriptions: OnStockFull removes the stock-end and stock-full
    // handlers, and ones added later would stay.
    if (tank.Stock() >= tank.Capacity()) OnStockFull();
}

void ExtinguishHouseFireTutorialState::OnFireZoneEnter() {
    targetFireZone->AttachedGameZoneBounds->OnZoneEnter.RemoveAll(this);
    ChangeTarget(std::nullopt);
}

void ExtinguishHouseFireTutorialState::OnStockEnd() {
    // Handles only the first time the tank runs dry; the hydrant zone's handlers would otherwise
    // be added again.
    RunnerTank().OnStockEnd.RemoveAll(this);
    hydrantZone->SetActive(true);
    hydrantZone->OnZoneEnter.Add(this, [this] { ChangePointerNeed(false); });
    hydrantZone->OnZoneExit.Add(this, [this] { ChangePointerNeed(true); });
    ChangeTarget(hydrantPosition);
}

void ExtinguishHouseFireTutorialState::OnStockFull() {
    ChangeTarget(zonePosition);
    StopWaitingForWater();
    RunnerTank().OnStockChange.Add(this, &ExtinguishHouseFireTutorialState::KeepTankFull);

    // Only from now on: until the tank is full the hints must keep leading to the hydrant, as the door is barred.
    targetFireZone->AttachedGameZoneBounds->OnZoneEnter.Add(this, &ExtinguishHouseFireTutorialState::OnFireZoneEnter);
    targetHouseComponent->OnPlayerEnter.Add(this, [this] { ChangeTarget(std::nullopt); });
    targetHouseComponent->OnPlayerExit.Add(this, [this] { ChangeTarget(houseDoorPosition); });
    SetHouseOpen(true);
    targetHouseComponent->SetRoofActive(false);
    ChangePointerNeed(true);
    ChangeTarget(houseDoorPosition);
}

void ExtinguishHouseFireTutorialState::KeepTankFull() const {
    ResourceStorage& tank = RunnerTank();
    // With a capacity of 100, a stock of 96 is left alone and 95 triggers a refill.
    if (tank.Capacity() - tank.Stock() >= toleratedShortfall) tank.ChangeStock(tank.Capacity());
}

void ExtinguishHouseFireTutorialState::OnZoneLiquidate() {
    StopWaitingForWater();
    RunnerTank().OnStockChange.RemoveAll(this);
    targetFireZone->AttachedGameZoneBounds->OnZoneEnter.RemoveAll(this);
    targetFireZone->OnZoneLuquidate.RemoveAll(this);
    targetHouseComponent->OnPlayerEnter.RemoveAll(this);
    targetHouseComponent->OnPlayerExit.RemoveAll(this);
    // The fire may go out before the tank was ever full, while the house is still barred.
    SetHouseOpen(true);
    CompleteState();
}

void ExtinguishHouseFireTutorialState::SetHouseOpen(bool open) const {
    targetHouseComponent->SetActive(open);
    houseBlockObject->SetActive(!open);
}

void ExtinguishHouseFireTutorialState::StopWaitingForWater() {
    RunnerTank().OnStockEnd.RemoveAll(this);
    RunnerTank().OnStockFull.RemoveAll(this);
    hydrantZone->OnZoneEnter.RemoveAll(this);
    hydrantZone->OnZoneExit.RemoveAll(this);
}

}  // namespace Cinder
