/*
 * Switches the tanks to the endless state when the Endless_Stock booster activates and back to the
 * default state when it ends, both through ChangeTanks.
 */
#include "Scripts/Systems/Game/Fire/ExtinguisherStockStateSystem.h"

namespace Cinder {

void ExtinguisherStockStateSystem::OnInit() {
    GameBoostersData& boosters = GameData->GameBoostersData;
    boosters.OnBoosterActivate.Add(
        this, [this](const GameBooster& booster) { ChangeTanks(booster, ResourceStorageState::Endless); });
    boosters.OnBoosterDeactivate.Add(
        this, [this](const GameBooster& booster) { ChangeTanks(booster, ResourceStorageState::Default); });
}

void ExtinguisherStockStateSystem::ChangeTanks(const GameBooster& booster, ResourceStorageState state) {
    // The events pass on whichever booster changed, and the others must leave the tanks alone.
    if (booster.GameBoosterID != GameBoosterID::Endless_Stock) return;
    // All bodies' tanks change together, so switching control keeps the booster's effect.
    for (ExtinguishingEquipment* equipment : PlayerData->GetAllExtinguishingProperties()) {
        equipment->ExtinguisherStock.ChangeState(state);
    }
}

}  // namespace Cinder
