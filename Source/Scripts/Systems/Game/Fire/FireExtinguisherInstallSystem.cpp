/*
 * Prepares the equipment of each body at start and keeps its jets matched to the model in use.
 * Install runs for each control value, and the listeners then take care of later model changes and
 * of the remote config's arrival.
 */
#include "Scripts/Systems/Game/Fire/FireExtinguisherInstallSystem.h"

#include "Scripts/Components/Player.h"

namespace Cinder {

void FireExtinguisherInstallSystem::OnInit() {
    for (const CurrentControl control : ValuesOf<CurrentControl>()) Install(control);
    PlayerControlsData->OnPlayerChange.Add(this, &FireExtinguisherInstallSystem::OnPlayerChange);
    GameData->RemoteConfigData.OnConfigValuesChange.Add(this, &FireExtinguisherInstallSystem::OnConfigValuesChange);
}

void FireExtinguisherInstallSystem::Install(CurrentControl control) {
    ExtinguishingEquipment& equipment = PlayerData->GetExtinguishingProperties(control);
    equipment.Initializate();
    // Called directly, as if the model had just changed, so the first jets are handed over in the
    // same way as later ones.
    OnPlayerChange(control, *PlayerControlsData->GetPlayer(control));
    if (auto& mask = equipment.ProtectMaskStock) {
        // Equipment without a mask skips this. The capacity has to be set before the stock, which
        // is filled from it.
        mask->SetCapacity(equipment.GetCharacteristic(CharacteristicID::Player_Protect_Mask));
        mask->SetStock(mask->Capacity());
    }
}

void FireExtinguisherInstallSystem::OnPlayerChange(CurrentControl control, Player& body) {
    PlayerData->GetExtinguishingProperties(control).SetExtinguisherParticles(body.Extinguishers);
}

void FireExtinguisherInstallSystem::OnConfigValuesChange() {
    RemoteConfigData& config = GameData->RemoteConfigData;
    // The multiplier is set to 1 at the end, so later config changes stop here while it stays set,
    // and the tanks are not topped up again.
    if (config.StartExtinguishingCapacityMultiplier()) return;
    // The helicopter is left out, so its tank keeps what Install gave it.
    for (const CurrentControl control : {CurrentControl::Running_Player, CurrentControl::Car_Player}) {
        ExtinguishingEquipment& equipment = PlayerData->GetExtinguishingProperties(control);
        Characteristic& capacity = equipment.ExtinguisherCapacity();
        capacity.SetCurrentValue(capacity);
        equipment.ExtinguisherStock.ChangeStock(capacity);
    }
    config.SetStartExtinguishingCapacityMultiplier(1);
}

}  // namespace Cinder
