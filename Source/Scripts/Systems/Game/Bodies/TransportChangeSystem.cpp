/*
 * Decides when the button for changing between runner and fire engine is shown, and carries out
 * the change when it is pressed. Until the engine is bought, the click and zone handlers are not
 * attached and OnUpdate does nothing. On foot, OnUpdate sets the button from the distance to the
 * engine; at the wheel, garage and fire zone events set it. containsZones holds the fire zones
 * entered with the engine that the runner may work, and each listed zone has a matching
 * subscription to its OnZoneLuquidate event.
 */
#include "Scripts/Systems/Game/Bodies/TransportChangeSystem.h"

#include <algorithm>

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Localization/LocalizationHandler.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Data/DataStore.h"

namespace Cinder {

using enum CurrentControl;

void TransportChangeSystem::OnInit() {
    boundsComponent = GameZoneBoundsComponent::FirstOfKind(GameZoneID::Garage_Zone);
    SetDriveButtonActive(false);

    ExtinguishingTransport& car = PlayerData->ExtinguishingCarProperties;
    if (car.IsBought()) {
        Subscribe();
    } else {
        car.OnTransportBought.Add(this, &TransportChangeSystem::Subscribe);
    }
    PlayerControlsData->OnControlChange.AddListener(this, [this](CurrentControl control) {
        if (control == Helicopter_Player) SetDriveButtonActive(false);
    });
    // A session that starts at the wheel gets no control change to set up the button, so it is
    // done here.
    if (Controls(Car_Player)) {
        SetDriveButtonActive(true);
        SetButtonText(Car_Player);
    }
}

void TransportChangeSystem::Subscribe() {
    using Self = TransportChangeSystem;
    // Another purchase event would attach the handlers below a second time, and one click would
    // then change the control twice.
    PlayerData->ExtinguishingCarProperties.OnTransportBought.Remove(this, &Self::Subscribe);
    screen->TransportChangeButton->OnClick.Add(this, &Self::ChangeControl);

    GameZonesInfo& zones = GameData->GameZonesInfo;
    zones.GetGameZoneEnterEvent(GameZoneID::Fire_Extinguishing_Zone).AddListener(this, &Self::OnFireZoneEnter);
    zones.GetGameZoneExitEvent(GameZoneID::Fire_Extinguishing_Zone).AddListener(this, &Self::OnFireZoneExit);
    zones.GetGameZoneEnterEvent(GameZoneID::Garage_Zone).AddListener(this, &Self::OnGarageEnter);
    zones.GetGameZoneExitEvent(GameZoneID::Garage_Zone).AddListener(this, &Self::OnGarageExit);
}

void TransportChangeSystem::OnUpdate() {
    if (!PlayerData->ExtinguishingCarProperties.IsBought()) return;
    const Player& body = *PlayerControlsData->CurrentPlayer();
    const float distance = glm::distance(body.Position(), PlayerControlsData->FireCarPlayer->Position());
    const bool atCar = distance <= buttonActivationDistance && !body.IsInBuilding;
    // At the wheel this is skipped, so the state set by the zone events stays. On foot it
    // overrides them on every update; a distance of exactly 3.5 still counts as near.
    if (Controls(Running_Player)) SetDriveButtonActive(atCar);
    if (atCar) screen->TutorialMoveContent->SetActive(false);
}

void TransportChangeSystem::ChangeControl() {
    DataStore::SaveCarTutorial();
    screen->TutorialMoveContent->SetActive(false);
    screen->Fade->SetActive(false);

    const CurrentControl control = GetInverseCountrol(PlayerControlsData->CurrentControl());
    SetButtonText(control);
    PlayerControlsData->ChangeCurrentControl(control);
    if (control == Running_Player) {
        DataStore::SaveCarExitTutorial();
    } else {
        // Comes after the control change because SetDriveButtonActive checks the current control
        // to choose the tutorial fade.
        SetDriveButtonActive(true);
    }
    // Repeated because SetDriveButtonActive may just have switched the fade on.
    screen->Fade->SetActive(false);
}

void TransportChangeSystem::SetDriveButtonActive(bool active) {
    screen->TransportChangeButton->Object().SetActive(active);
    if (active) screen->TutorialMoveContent->SetActive(false);
    // The fade goes with a visible button until the boarding tutorial is done, and after that only
    // at the wheel while the exit tutorial is open. On foot with boarding learnt, the button
    // appears without it.
    screen->Fade->SetActive(active && (!DataStore::IsComplitedCarTutorial() ||
                                       (Controls(Car_Player) && !DataStore::IsComplitedCarExitTutorial())));
}

CurrentControl TransportChangeSystem::GetInverseCountrol(CurrentControl control) {
    // Any control but the car leads to the car, so the result is one of the two keys that
    // driveButtonStrings has; at() in SetButtonText throws for others.
    return control == Car_Player ? Running_Player : Car_Player;
}

void TransportChangeSystem::SetButtonText(CurrentControl control) {
    screen->TransportChangeButtonText->SetText(
        LocalizationHandler::GetLocalStringFromENString(driveButtonStrings.at(control)));
}

void TransportChangeSystem::OnGarageEnter() {
    if (boundsComponent->ControlStaying(Car_Player) && !Controls(Helicopter_Player)) SetDriveButtonActive(true);
}

void TransportChangeSystem::OnGarageExit() {
    if (!Controls(Helicopter_Player)) SetDriveButtonActive(false);
}

void TransportChangeSystem::OnFireZoneEnter(const ZoneArgs& args) {
    Start(TrackFireZone(FindZoneArg<FireZone>(args)));
}

Routine TransportChangeSystem::TrackFireZone(Ref<FireZone> zone) {
    // The control is checked a frame after the event, so a change made in the meantime counts.
    co_await NextFrame();
    if (!Controls(Car_Player)) co_return;

    const bool listed = std::find(containsZones.begin(), containsZones.end(), zone) != containsZones.end();
    // A zone already listed is passed over, which keeps one entry and one subscription per zone
    // for ForgetFireZone to undo.
    if (!zone->FireLuquidated() && !listed && zone->Accepts(Running_Player)) {
        containsZones.push_back(zone);
        zone->OnZoneLuquidate.Add(this, &TransportChangeSystem::ForgetFireZone);
    }
    // Depends on the whole list, not on this zone: entering a zone closed to the runner keeps the
    // button while another listed zone remains, and hides it when the list is empty.
    SetDriveButtonActive(!containsZones.empty());
}

void TransportChangeSystem::OnFireZoneExit(const ZoneArgs& args) {
    auto* zone = FindZoneArg<FireZone>(args);
    // Exits on foot are ignored, since the engine may still be standing in the zone.
    if (zone != nullptr && Controls(Car_Player)) ForgetFireZone(*zone);
}

void TransportChangeSystem::ForgetFireZone(FireZone& zone) {
    // Reached both from leaving a zone and from its OnZoneLuquidate event; whichever comes second
    // finds nothing to erase and leaves the subscription alone.
    if (std::erase(containsZones, &zone) > 0) zone.OnZoneLuquidate.Remove(this, &TransportChangeSystem::ForgetFireZone);
}

}  // namespace Cinder
