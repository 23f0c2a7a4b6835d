/*
 * Fills the tank while the player is in a water zone, counts the refills that lead to interstitial
 * ads, and runs the pulsing warning for a dry tank. Entering the zone records whether the tank was
 * low, the frame update adds water, and reaching the refilled share settles the visit until the
 * player leaves. The warning follows stock and control changes instead of being polled each frame.
 * A rewarded ad fills the tanks of all bodies at once.
 */
#include "Scripts/Systems/Game/Fire/WaterStockIncreaseSystem.h"

#include <cmath>

#include "AdsManager.h"
#include "Engine/UI/Image.h"
#include "Platform/Platform.h"
#include "Scripts/Screens/GameUIScreen.h"

namespace Cinder {
namespace {

// A tank of the reference size fills by this share a second; a larger one fills faster, but takes longer.
constexpr float referenceCapacity = 100;
constexpr float refillRate = 0.2f;

// A visit counts as a refill when it takes the tank from below the first share to the second.
constexpr float lowShare = 0.9f;
constexpr float refilledShare = 0.95f;

constexpr float dryStock = 0.05f;
constexpr float warningStartStock = 0.5f;
constexpr float warningEndStock = 20;
constexpr float warningAlpha = 0.4f;
constexpr float warningPulseDuration = 1;
constexpr float warningFadeDuration = 0.5f;

constexpr CurrentControl refilledControls[] = {CurrentControl::Running_Player, CurrentControl::Car_Player};

}  // namespace

void WaterStockIncreaseSystem::OnInit() {
    constexpr GameZoneID kind = GameZoneID::Water_Stock_Increase_Zone;
    GameData->GameZonesInfo.GetGameZoneEnterEvent(kind).AddListener(this, &WaterStockIncreaseSystem::OnEnterToWater);
    GameData->GameZonesInfo.GetGameZoneExitEvent(kind).AddListener(this, &WaterStockIncreaseSystem::OnExitFromWater);
    for (const CurrentControl control : refilledControls) {
        Tank(control).OnStockEnd.Add(this, &WaterStockIncreaseSystem::OnStockEnd);
        Tank(control).OnStockChange.Add(this, &WaterStockIncreaseSystem::OnStockChange);
    }
    PlayerControlsData->OnControlChange.AddListener(this, &WaterStockIncreaseSystem::OnControlChange);
}

void WaterStockIncreaseSystem::OnUpdate() {
    if (!inWaterStockIncreaseZone || GameData->ExtinguishingProgress.ExtinguishingInProgress()) return;
    ResourceStorage& tank = CurrentTank();
    // An endless tank ends the update here, so the visit is not counted as a refill and the
    // runner's tank gets nothing either.
    if (tank.CurrentState == ResourceStorageState::Endless) return;

    // A tank of 100 gains sqrt(100 * 100) * 0.2 = 20 a second and fills in 5 seconds; one of 400
    // gains 40 a second and needs 10.
    const float amount = Time::Delta() * std::sqrt(referenceCapacity * tank.Capacity()) * refillRate;
    tank.ChangeStock(amount);
    // On foot both references name the same tank, and comparing addresses keeps it from being
    // filled twice in a frame.
    if (ResourceStorage& runnersTank = Tank(CurrentControl::Running_Player); &runnersTank != &tank) {
        runnersTank.ChangeStock(amount);
    }
    if (tank.Stock() >= refilledShare * tank.Capacity()) OnRefillComplete();
}

void WaterStockIncreaseSystem::StartRewardedAd() {
    fullStockOffer.Show([this] { AddFullStock(); });
}

ResourceStorage& WaterStockIncreaseSystem::Tank(CurrentControl control) const {
    return PlayerData->GetExtinguishingProperties(control).ExtinguisherStock;
}

ResourceStorage& WaterStockIncreaseSystem::CurrentTank() const {
    return Tank(PlayerControlsData->CurrentControl());
}

bool WaterStockIncreaseSystem::IsFlying() const {
    return PlayerControlsData->CurrentControl() == CurrentControl::Helicopter_Player;
}

void WaterStockIncreaseSystem::OnEnterToWater() {
    inWaterStockIncreaseZone = true;
    // With a capacity of 100, arriving at 89 and filling to 95 counts as a refill, while arriving
    // at 92 does not.
    wasWaterLow = CurrentTank().Stock() < lowShare * CurrentTank().Capacity();
}

void WaterStockIncreaseSystem::OnExitFromWater() {
    inWaterStockIncreaseZone = false;
    refillCounted = false;
    wasWaterLow = false;
}

void WaterStockIncreaseSystem::OnRefillComplete() {
    if (refillCounted) return;
    // Set before the low-water test, so a visit that began with a nearly full tank is settled as
    // well.
    refillCounted = true;
    if (!wasWaterLow) return;

    const int count = Platform::Preferences().GetInt(waterRefillCountKey) + 1;
    Platform::Preferences().SetInt(waterRefillCountKey, count);
    const Ref<AdsManager> ads = AdsManager::Instance;
    // With a gap of 3, refills 3, 6 and 9 are due an ad. The zero test has to come first, since a
    // remainder by zero is undefined. The count is already stored, so a turn missed for want of a
    // loaded ad is not made up before the next multiple.
    if (refillGap != 0 && count % refillGap == 0 && ads && ads->isVideoInterstitialAdLoaded()) {
        ads->ShowVideoInterstitialAd();
    }
}

void WaterStockIncreaseSystem::AddFullStock() {
    Platform::Preferences().SetInt(rewardReceivedSaveKey, 1);
    for (ExtinguishingEquipment* equipment : PlayerData->GetAllExtinguishingProperties()) {
        equipment->ExtinguisherStock.SetStock(equipment->ExtinguisherStock.Capacity());
    }
}

void WaterStockIncreaseSystem::OnControlChange(CurrentControl control) {
    RefreshStockEndedWindow();
    // Changing to a body whose tank is already dry changes no stock, so the handling of an empty
    // tank is started by hand.
    if (Tank(control).Stock() <= dryStock) OnStockEnd();
}

void WaterStockIncreaseSystem::OnStockChange(float /*value*/) {
    RefreshStockEndedWindow();
}

void WaterStockIncreaseSystem::OnStockEnd() {
    if (IsFlying()) return;
    RefreshStockEndedWindow();

    const bool adIsReady = AdsManager::Instance && AdsManager::Instance->isRewardedAdLoaded();
    // Until a first reward has been received, the code goes on even with no ad loaded; after that
    // a loaded ad is required.
    if (Platform::Preferences().HasKey(rewardReceivedSaveKey) && !adIsReady) return;
    RefreshActivityRewardButton();
    CurrentTank().OnStockFull.AddUnique(this, &WaterStockIncreaseSystem::OnStockFull);
}

void WaterStockIncreaseSystem::OnStockFull() {
    RefreshStockEndedWindow();
    // Both tanks are unhooked because the player may have run one dry and then changed to the
    // other body.
    for (const CurrentControl control : refilledControls) Tank(control).OnStockFull.RemoveAll(this);
}

void WaterStockIncreaseSystem::RefreshStockEndedWindow() {
    Image& warning = *screen->ExtinguisherStockBar.StockEndedImage;
    if (IsFlying()) {
        // Clearing the flag lets the warning start afresh after the flight if the tank is still
        // below the starting limit.
        stockEndWindowActive = false;
        warningTween.Kill();
        warning.SetAlpha(0);
        return;
    }

    const float stock = CurrentTank().Stock();
    // Two limits keep the warning from flickering: it starts below 0.5 and ends only above 20. At
    // a stock of 10 it therefore stays as it was, on or off.
    const bool blinks = stockEndWindowActive ? stock <= warningEndStock : stock < warningStartStock;
    // Stock changes arrive in quick succession during a refill, and restarting the tween at each
    // would keep the pulse from running its course.
    if (blinks == stockEndWindowActive) return;
    stockEndWindowActive = blinks;
    warningTween.Kill();
    warningTween =
        blinks ? warning.FadeTo(warningAlpha, warningPulseDuration).Yoyo() : warning.FadeTo(0, warningFadeDuration);
}

}  // namespace Cinder
