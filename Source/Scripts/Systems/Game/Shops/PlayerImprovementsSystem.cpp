/*
 * Supplies the shared shop with the firefighter's screen, fetched from the UI manager on every
 * call, and with the player model for a given equipment level.
 */
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"

#include "Scripts/DesignData/ImprovingObjects.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

ImprovementsUIScreenBase& PlayerImprovementsSystem::Screen() const {
    return Tornel::UIManager::GetUIScreen<PlayerImprovementsUIScreen>();
}

Template<Player> PlayerImprovementsSystem::GetImprovedPlayer(int improveLevel) const {
    return objectsImproveLevelsData->GetPlayerImproveData(improveLevel).ImproveObject;
}

}  // namespace Cinder
