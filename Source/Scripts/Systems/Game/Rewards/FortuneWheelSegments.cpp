/*
 * Pays a wheel prize into the wallet or activates its booster; saving is left to
 * FortuneWheelSystem::Pay.
 */
#include "Scripts/Systems/Game/Rewards/FortuneWheelSegments.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

using Tornel::Bootstrap;

void MoneyFortuneWheelReward::ReceiveReward() const {
    Bootstrap::PlayerData->Wallet.AddMoney(static_cast<float>(Money));
    // Half the pixel size is the middle of the view: 1920 by 1080 gives 960 by 540.
    Bootstrap::GetSystem<CoinsAnimationSystem>().ProduceCoinsAnimation(Camera::Main().PixelSize() / 2.0f);
}

void BoosterFortuneWheelReward::ReceiveReward() const {
    Bootstrap::GameData->GameBoostersData.ActivateBooster(GameBooster);
}

}  // namespace Cinder
