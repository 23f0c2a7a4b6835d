#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Scripts/Components/Player.h"
#include "Scripts/DesignData/GameBoostersProperties.h"
#include "Scripts/GameTest.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Services/ReadyAds.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

/// The real reward screens and bodies on bare ground, after the tutorial, with what every reward calls on: the coins,
/// the effects, the count-downs and an ad manager.
class RewardsTest : public GameTest {
protected:
    RewardsTest();

    /// `compose` adds the system under test.
    void StartRewards(const std::function<void()>& compose);

    /// Sees the ad that was just asked for to its end, or closes it early.
    void WatchAd();
    void SkipAd();

    /// Has an ad pay that no offer under test asked for.
    void WatchAnotherAd();

    static RewardedAdScreen& Offers() { return Tornel::UIManager::GetUIScreen<RewardedAdScreen>(); }
    static GameBoostersData& Boosters() { return Shared().GameBoostersData; }
    static int Money() { return Saved().Wallet.Money(); }
    static bool IsShown(const Component& element) { return element.Object().IsActiveInScene(); }

    std::shared_ptr<const GameBoostersProperties> boosters;
};

}  // namespace Cinder
