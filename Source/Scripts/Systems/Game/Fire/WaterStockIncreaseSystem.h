#pragma once

#include <memory>

#include "RewardedOffer.h"
#include "Scripts/Data/CurrentControl.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameUIScreen;
class ResourceStorage;
class RewardsData;

/// Refills the tank at a hydrant, shows an ad after every few refills, and blinks a warning while the tank is dry.
class WaterStockIncreaseSystem final : public Tornel::GameSystemWithScreen<GameUIScreen> {
public:
    std::shared_ptr<const RewardsData> rewardsData;

    /// An ad follows every refill whose number this divides; with 0 none does.
    int refillGap = 3;

    /// Offers full tanks for a rewarded ad.
    void StartRewardedAd();

    void OnInit() override;
    void OnUpdate() override;

private:
    static constexpr const char* rewardReceivedSaveKey = "FirstWaterStockIncreaseRewardReceived";
    static constexpr const char* waterRefillCountKey = "WaterRefillCount";

    ResourceStorage& Tank(CurrentControl control) const;
    ResourceStorage& CurrentTank() const;
    bool IsFlying() const;

    void OnEnterToWater();
    void OnExitFromWater();
    void OnRefillComplete();
    void AddFullStock();

    void OnControlChange(CurrentControl control);
    void OnStockChange(float value);
    void OnStockEnd();
    void OnStockFull();
    void RefreshStockEndedWindow();
    void RefreshActivityRewardButton() {}

    bool inWaterStockIncreaseZone = false;
    bool stockEndWindowActive = false;
    bool refillCounted = false;
    bool wasWaterLow = false;
    Tween warningTween;
    RewardedOffer fullStockOffer;
};

}  // namespace Cinder
