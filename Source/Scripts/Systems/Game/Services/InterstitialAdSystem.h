#pragma once

#include "Scripts/Screens/InterstitialNotificationUIScreen.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Reserved for ad breaks on a timer. It keeps its screen closed and shows none.
class InterstitialAdSystem final : public Tornel::GameSystemWithScreen<InterstitialNotificationUIScreen> {
public:
    int interRewardMoneyCount = 20;
    float interInterval = 0;
    float interTimer = 0;
    bool _upgradeWas = false;

    /// Whether a shop or the timed money offer is open, which an ad break should not interrupt.
    static bool AnyUIOpened();

    void OnInit() override { screen->Close(); }
    void OnUpdate() override {}

private:
    void SubscribeToInterTriggers() {}
    void TryToShow(int /*value*/) {}
    void RefreshIntervalFromRemoteConfig() {}
    void OnTutorialComplete() {}
    void TryShowInter(float /*delay*/) {}
    void ShowInterWindow() {}
    void ShowInter() {}
    void OnInterShow() {}
};

}  // namespace Cinder
