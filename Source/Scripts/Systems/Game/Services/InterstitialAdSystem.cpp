/*
 * Asks the three shop systems and the money offer in turn whether they are open and stops at the
 * first that is, so all four must be registered with Bootstrap before the call.
 */
#include "Scripts/Systems/Game/Services/InterstitialAdSystem.h"

#include "Scripts/Systems/Game/Rewards/RewardMoneyReceiveSystem.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Shops/HelpersImprovementSystem.h"
#include "Scripts/Systems/Game/Shops/PlayerImprovementsSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

bool InterstitialAdSystem::AnyUIOpened() {
    using Tornel::Bootstrap;
    return Bootstrap::GetSystem<PlayerImprovementsSystem>().ScreenIsOpen() ||
           Bootstrap::GetSystem<GarageImprovementsSystem>().ScreenIsOpen() ||
           Bootstrap::GetSystem<HelpersImprovementSystem>().ScreenIsOpen() ||
           Bootstrap::GetSystem<RewardMoneyReceiveSystem>().IsOpen();
}

}  // namespace Cinder
