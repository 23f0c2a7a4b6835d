/*
 * Leads the player to the helpers' zone and completes on the first hire. The shop's panel event
 * drops the target while the panel is open and restores it on closing; the zone events switch the
 * pointer.
 */
#include "Scripts/Systems/Game/Tutorial/BuyHelperTutorialState.h"

#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void BuyHelperTutorialState::OnStateBegin() {
    targetHelpersZone->SetActive(true);
    buyPointer->SetActive(true);
    ReportStart();
    ChangeTarget(targetPosition);
    Tornel::Bootstrap::GetSystem<HelpersImprovementSystem>().OnPanelActiveChange.Add(
        this, [this](bool open) { ChangeTarget(open ? std::nullopt : std::optional(targetPosition)); });
    targetHelpersZone->OnZoneEnter.Add(this, [this] { ChangePointerNeed(false); });
    targetHelpersZone->OnZoneExit.Add(this, [this] { ChangePointerNeed(true); });
    PlayerData->HelpersData.OnHelperBought.Add(this, &BuyHelperTutorialState::OnHelperBought);
    // A helper hired before this state began raises no new event, so the state completes at once.
    if (PlayerData->HelpersData.HelpersCount() > 0) OnHelperBought();
}

void BuyHelperTutorialState::OnCompleteStateForced() {
    Tornel::Bootstrap::GetSystem<HelpersImprovementSystem>().SetHelpersPanelActive(false);
    RunnerTank().ChangeStock(resumeWater);
    PlaceRunner(targetPosition);
}

void BuyHelperTutorialState::OnHelperBought() {
    auto& shop = Tornel::Bootstrap::GetSystem<HelpersImprovementSystem>();
    // Must come before the panel is closed below: closing raises the event with false, and this
    // listener would set the target again in a finished state.
    shop.OnPanelActiveChange.RemoveAll(this);
    targetHelpersZone->OnZoneEnter.RemoveAll(this);
    targetHelpersZone->OnZoneExit.RemoveAll(this);
    PlayerData->HelpersData.OnHelperBought.RemoveAll(this);
    buyPointer->SetActive(false);
    shop.SetHelpersPanelActive(false);
    CompleteState();
}

}  // namespace Cinder
