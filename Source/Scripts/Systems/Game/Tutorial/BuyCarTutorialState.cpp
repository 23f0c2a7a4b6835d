/*
 * Guides the player to the garage zone and completes once the car is bought. Zone events switch
 * between a target to walk to and the objects shown inside; the purchase event ends both.
 */
#include "Scripts/Systems/Game/Tutorial/BuyCarTutorialState.h"

#include "Scripts/Components/GameZoneBoundsComponent.h"

namespace Cinder {

void BuyCarTutorialState::OnStateBegin() {
    ReportStart();
    SetInZone(false);
    buyPointer->SetActive(true);
    // Both listeners are in place before the zone is activated, so an enter event that activation
    // causes is heard.
    targetCarZone->OnZoneEnter.Add(this, [this] { SetInZone(true); });
    targetCarZone->OnZoneExit.Add(this, [this] { SetInZone(false); });
    targetCarZone->SetActive(true);

    ExtinguishingTransport& car = PlayerData->ExtinguishingCarProperties;
    car.OnTransportBought.Add(this, &BuyCarTutorialState::OnCarBought);
    // A car bought earlier raises no new event. Checked last, so that OnCarBought can remove every
    // listener added above.
    if (car.IsBought()) OnCarBought();
}

void BuyCarTutorialState::OnCompleteStateForced() {
    targetCarZone->SetActive(true);
    PlaceRunner(targetPosition);
}

void BuyCarTutorialState::SetInZone(bool inside) {
    ChangeTarget(inside ? std::nullopt : std::optional(targetPosition));
    for (const auto& object : objectsToToggleOnZone) object->SetActive(inside);
}

void BuyCarTutorialState::OnCarBought() {
    // Removed first, so that a later zone event cannot set the target again after completion.
    targetCarZone->OnZoneEnter.RemoveAll(this);
    targetCarZone->OnZoneExit.RemoveAll(this);
    PlayerData->ExtinguishingCarProperties.OnTransportBought.RemoveAll(this);
    buyPointer->SetActive(false);
    ChangeTarget(std::nullopt);
    CompleteState();
}

}  // namespace Cinder
