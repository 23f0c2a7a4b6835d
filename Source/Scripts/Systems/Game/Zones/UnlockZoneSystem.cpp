/*
 * Opens zones for coins, for a watched ad, at another system's request or from the save, and keeps
 * a lock icon on screen for those still closed. Every way leads through UnlockZone, which goes
 * straight to FinishUnlock or first through a payment: BeginPayment launches coins, their landings
 * count the price down, and FinishPayment ends it. currentBuyingZone is set during a payment, and
 * UnlockZone then drops other requests, so those that must not be lost go through WhenIdle. VIP
 * zones are not saved and can lock again, so their icon and barriers are hidden, not destroyed.
 */
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AdsManager.h"
#include "Engine/Rendering/Camera.h"
#include "Localization/LocalizationHandler.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Scripts/Extensions/CoinThrow.h"
#include "Scripts/Extensions/MathExtensions.h"
#include "Scripts/Extensions/TimingExtensions.h"
#include "Scripts/Screens/CoinsAnimationUIScreen.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {
namespace {

constexpr int pooledCoins = 50;
// Must not exceed pooledCoins: all 40 can be in flight at once, and only one payment runs at a
// time.
constexpr int coinsPerPayment = 40;
constexpr Vec3 coinOrigin{0, 1.5f, 0};  // from the body's feet
constexpr CoinThrow coinThrow{.LaunchSpeed = 400, .TopSpeed = 800, .Pull = 150};
constexpr float priceCountDuration = 0.1f;

/// A paid zone opens by then, whatever holds its coins up.
constexpr float longestPayment = 6;

constexpr Vec3 barrierSink{0, -1.3f, 0};
constexpr float sceneryGrowthDuration = 2.2f;

constexpr int wobbleScreenMargin = 200;

/// A zone behind the camera projects to almost anywhere, and its icon would take seconds to glide back from there.
constexpr float farthestOffScreen = 1500;

/// How far into a strip of the interface a lock icon slides before it is gone.
constexpr float iconFadeDepth = 100;

void Wobble(SceneObject& padlock) {
    constexpr double pace = 2.6;
    constexpr float swell = 0.06f;
    constexpr float tilt = 7;
    constexpr float lopsidedness = 0.7f;
    constexpr float gain = 1.17f;

    const auto wave = static_cast<float>(std::cos(pace * Time::Now()));
    padlock.SetLocalScale(Vec3(1 + swell * wave));
    // The tilt is lopsided: at a wave of 1 it is 7 * 1.17 * 1.7, about 13.9, and at -1 only 7 *
    // 1.17 * 0.3, about 2.5 the other way. The wave comes from the clock, so all padlocks swing in
    // step.
    padlock.SetLocalRotation(FromEuler({0, 0, tilt * wave * std::abs(gain * (wave + lopsidedness))}));
}

}  // namespace

// Start-up

void UnlockZoneSystem::OnInit() {
    coinsPull.emplace(pooledCoins, coinTemplate, *screen->CoinsParent);
    camera = Camera::Main();
    rewardedAdScreen = Tornel::UIManager::GetUIScreen<RewardedAdScreen>();
    SetGetRewardZoneWindowActive(false);
    rewardedAdScreen->RewardZoneWindow->CloseButton->OnClick.Add(this, [this] { SetGetRewardZoneWindowActive(false); });

    // The order matters: saved zones are looked up in the list that registration fills, and icons
    // go only to the zones that are still locked after the saved ones have opened.
    RestoreFireZones();
    RegisterUnlockableZones();
    RefreshUnlockedZones();
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        if (!zone->Unlocked) CreateIcon(*zone);
    }
    Start(DisableLockedZones());
}

void UnlockZoneSystem::RestoreFireZones() {
    for (const auto& fireZone : startUnlockedZones) {
        if (!IsSavedAsLiquidated(*fireZone)) Ignite(*fireZone);
    }
    for (const auto& fireZone : GameData->ExtinguishingProgress.FireZones()) {
        // Covers every saved fire zone, also one whose surrounding zone is opened later;
        // FinishUnlock checks the same record and doesn't light it again.
        if (IsSavedAsLiquidated(*fireZone)) fireZone->LiquidateForced(false);
    }
}

void UnlockZoneSystem::RegisterUnlockableZones() {
    auto& registered = GameData->ExtinguishingProgress.UnlockableZones;
    for (UnlockableZoneComponent* zone : Scene::Current().FindAll<UnlockableZoneComponent>()) {
        registered.insert(registered.begin(), zone);
        // Off while the zone is closed, so that its bounds report nobody. FinishUnlock switches
        // them on.
        for (const auto& fireZone : zone->AttachedFireZones) fireZone->AttachedGameZoneBounds->SetActive(false);
    }
}

void UnlockZoneSystem::RefreshUnlockedZones() {
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        // Both flags are false, so a saved zone opens without a payment, camera, particles or
        // sound.
        if (PlayerData->UnlockedZonesData.ContainsID(zone->ZoneID)) UnlockZone(*zone, false, false);
    }
}

// A frame late, so that the other systems still find what stands in the scenery.
Routine UnlockZoneSystem::DisableLockedZones() {
    co_await NextFrame();
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        // A purchase can begin within the frame waited above, and the scenery of that zone is
        // already growing, so it has to stay on.
        if (zone->Unlocked || zone->IsVip() || zone == currentBuyingZone) continue;
        for (const auto& scenery : zone->TargetScalingZones) scenery->SetActive(false);
    }
}

// Lock icons

void UnlockZoneSystem::OnUpdate() {
    for (const auto& [zone, icon] : zoneIcons) {
        const Vec2 position = IconPosition(*zone, Vec2(icon->Position()));
        icon->Object().SetPosition({position, 0});
        if (icon->Fade && icon->IconRect) icon->Fade->Alpha = ClearOfStrips(position, icon->IconRect->Size());
        if (MathExtensions::PointInScreenBounds(position, *camera, wobbleScreenMargin)) {
            Wobble(icon->LockTransform->Object());
        }
    }
}

// Gives an icon's alpha from how deep its edges reach into the bottom strip (x), the top strip (y)
// or past a side of the screen, whichever is deepest. With a bottom strip of 300, an icon 100 high
// centred at 320 has its lower edge at 270, which is 30 deep and gives 0.7. An icon clear of
// everything has a negative depth, and the clamp keeps it at 1.
float UnlockZoneSystem::ClearOfStrips(Vec2 position, Vec2 iconSize) const {
    const Vec2 half = iconSize / 2.0f;
    const Vec2 screen = camera->PixelSize();
    const float intoBottom = iconClearStrips.x - (position.y - half.y);
    const float intoTop = position.y + half.y - (screen.y - iconClearStrips.y);
    const float pastSide = std::max(half.x - position.x, position.x + half.x - screen.x);
    return Clamp01(1 - std::max({intoBottom, intoTop, pastSide}) / iconFadeDepth);
}

LockedZoneUI* UnlockZoneSystem::FindIcon(const UnlockableZoneComponent& zone) const {
    const auto found = std::ranges::find_if(zoneIcons, [&zone](const ZoneIcon& entry) { return entry.Zone == &zone; });
    // Null is an ordinary result: zones restored from the save are opened before any icon is made.
    return found == zoneIcons.end() ? nullptr : found->Icon.Get();
}

const Template<LockedZoneUI>& UnlockZoneSystem::GetRequiredZoneButton(UnlockMethod unlockMethod) const {
    switch (unlockMethod) {
        case UnlockMethod::For_Money: return buyIconTemplate;
        case UnlockMethod::For_Mission: return getForMissionIconTemplate;
        case UnlockMethod::Only_For_Reward_Ad: return getForAdIconTemplate;
        case UnlockMethod::For_Mission_Or_Reward: return getForMissionOrRewardIconTemplate;
        default: throw std::logic_error("A lock icon for this unlock method is not implemented");
    }
}

void UnlockZoneSystem::CreateIcon(UnlockableZoneComponent& zone) {
    LockedZoneUI& icon = GetRequiredZoneButton(zone.UnlockMethod)
                             .Spawn({
                                 .Parent = Tornel::UIManager::GetUIScreen<GameUIScreen>().LockedZoneButtonsParent.Get(),
                                 .Position = Vec3(IconPosition(zone, std::nullopt), 0),
                                 .Rotation = Quat(),
                             });
    zoneIcons.push_back({zone, icon});

    // A zone that fits none of these branches gets no click listener, and opens only when another
    // system asks for it.
    if (zone.UnlockMethod == UnlockMethod::For_Money) {
        // A price of 0 also skips the coins, because UnlockZone starts a payment only from 1 up.
        icon.ZonePriceText->SetText(zone.Price == 0 ? LocalizationHandler::GetLocalStringFromENString("FREE")
                                                    : std::to_string(zone.Price));
        icon.BuyButton->OnClick.Add(this, [this, &zone] { TryBuyZone(zone); });
    } else if (zone.UnlockMethod == UnlockMethod::For_Mission_Or_Reward) {
        icon.BuyButton->OnClick.Add(this, [this, &zone] { TryOpenZoneByReward(zone); });
    } else if (zone.IsVip()) {
        icon.BuyButton->OnClick.Add(this, [this, &zone] { OfferVipZone(zone); });
    }
}

Vec2 UnlockZoneSystem::IconPosition(const UnlockableZoneComponent& zone, const std::optional<Vec2>& previous) const {
    const SceneObject& anchor = *zone.ScalerObject;
    const Vec2 position = MathExtensions::CalculateIconScreenPosition(
        PlayerControlsData->CurrentPlayer()->Object(), anchor.Position(), anchor.WorldScale(), *camera, previous);
    // On a screen 1080 wide, x stays between -1500 and 2580.
    return glm::clamp(position, Vec2(-farthestOffScreen), camera->PixelSize() + farthestOffScreen);
}

// Requests to open a zone

void UnlockZoneSystem::ForceUnlockingZone(UnlockableZoneComponent& unlockableZoneComponent, bool withAnimation,
                                          bool withCameraShowing) {
    if (PlayerData->UnlockedZonesData.ContainsID(unlockableZoneComponent.ZoneID)) return;
    UnlockZone(unlockableZoneComponent, withAnimation, withCameraShowing);
}

void UnlockZoneSystem::UnlockZoneDirectly(UnlockableZoneComponent* unlockableZoneComponent) {
    // Asks the zone itself and not the saved list, because VIP zones open this way and are never
    // added to that list.
    if (unlockableZoneComponent == nullptr || unlockableZoneComponent->Unlocked) return;
    UnlockZone(*unlockableZoneComponent, false, false);
}

void UnlockZoneSystem::WhenIdle(std::function<void()> request) {
    Start(RunWhenIdle(std::move(request)));
}

// Looks again once a frame until no payment is running. The request is taken by value, so it lives
// in the routine after the caller has returned.
Routine UnlockZoneSystem::RunWhenIdle(std::function<void()> request) {
    while (currentBuyingZone) co_await NextFrame();
    request();
}

void UnlockZoneSystem::TryBuyZone(UnlockableZoneComponent& unlockableZone) {
    if (currentBuyingZone) return;
    const float distance = glm::distance(unlockableZone.Position(), PlayerControlsData->CurrentPlayer()->Position());
    if (distance > maxBuyingDistance) return;
    // The purchase comes last because it takes the coins. Had a payment been running, UnlockZone
    // would return without opening anything and the price would be gone.
    if (!PlayerData->Wallet.TryMakePurchase(static_cast<float>(unlockableZone.Price))) return;

    // The zone itself is added only in FinishUnlock, which can be seconds after the coins were
    // taken, so it is reserved here first.
    PlayerData->UnlockedZonesData.ReserveZone(unlockableZone.ZoneID);
    UnlockZone(unlockableZone, true, false);
}

void UnlockZoneSystem::TryOpenZoneByReward(UnlockableZoneComponent& unlockableZoneComponent) {
    rewardedAdScreen->GetZoneByRewardWindow->TryGetZone(AdReward(unlockableZoneComponent));
}

void UnlockZoneSystem::OfferVipZone(UnlockableZoneComponent& zone) {
    SetGetRewardZoneWindowActive(true, &zone, [this, &zone] { vipOffer.Show(AdReward(zone)); });
}

std::function<void()> UnlockZoneSystem::AdReward(UnlockableZoneComponent& zone) {
    // The reward can arrive while another zone is being paid for, when UnlockZone would drop it,
    // so it waits for that payment to end.
    return [this, &zone] { WhenIdle([this, &zone] { UnlockZoneDirectly(&zone); }); };
}

void UnlockZoneSystem::SetGetRewardZoneWindowActive(bool value, const UnlockableZoneComponent* unlockableZone,
                                                    std::function<void()> rewardButtonAction) {
    RewardZoneWindow& window = *rewardedAdScreen->RewardZoneWindow;
    window.Object().SetActive(value);
    if (unlockableZone != nullptr) {
        window.TimerText->SetText(TimingExtensions::SecsToMins(unlockableZone->UnlockingTime, false));
    }

    Button& getButton = *window.GetZoneButton;
    // Asked only when the window is opened or closed: without a loaded ad the button is hidden,
    // and it doesn't appear later while the window stays open.
    const bool adIsReady = AdsManager::Instance && AdsManager::Instance->isRewardedAdLoaded();
    getButton.Object().SetActive(adIsReady);
    // Cleared on each call, also on closing, so that a click can't open a zone that was offered
    // earlier.
    getButton.OnClick.RemoveAll(this);
    if (adIsReady && rewardButtonAction) getButton.OnClick.Add(this, std::move(rewardButtonAction));
}

// Opening

void UnlockZoneSystem::UnlockZone(UnlockableZoneComponent& unlockableZoneComponent, bool withAnimation,
                                  bool withCameraShowing) {
    // Nothing is queued or reported here, so the caller has to check or wait beforehand.
    if (currentBuyingZone) return;
    // Switched on before either way of opening, since DisableLockedZones may have switched it off
    // and the growth has to be seen.
    for (const auto& scenery : unlockableZoneComponent.TargetScalingZones) scenery->SetActive(true);
    if (withAnimation && unlockableZoneComponent.Price >= 1) {
        BeginPayment(unlockableZoneComponent, withCameraShowing);
    } else {
        FinishUnlock(unlockableZoneComponent, withCameraShowing);
    }
}

void UnlockZoneSystem::BeginPayment(UnlockableZoneComponent& zone, bool withCameraShowing) {
    OnUnlockingBegin.Raise();
    // The zone must still have its icon, because the coins fly to its button and the price is
    // counted down on it.
    const Ref<LockedZoneUI> icon = FindIcon(zone);
    icon->BuyButton->OnClick.RemoveAll(this);
    icon->BuyButton->Interactable = false;
    currentBuyingZone = zone;

    Sequence timeline(*this);
    for (int coin = 1; coin <= coinsPerPayment; ++coin) {
        // Spreads the launches evenly: with a buyingDuration of 2, the first coin leaves at 0.05
        // seconds and the 40th at 2.
        timeline.InsertCall(buyingDuration * static_cast<float>(coin) / coinsPerPayment, [this] { LaunchCoin(); });
    }
    payment = {.Icon = icon,
               .WithCameraShowing = withCameraShowing,
               .ShownPrice = zone.Price,
               .Launches = timeline,
               .Deadline = After(longestPayment, [this] { FinishPayment(); })};

    SceneObject& barriers = *zone.ZoneLockObjectsParent;
    Tweens::Move(barriers, barriers.Position() + barrierSink, buyingDuration).With(Ease::Linear);
    for (const auto& scenery : zone.TargetScalingZones) {
        Tweens::Scale(*scenery, Vec3(1), sceneryGrowthDuration).With(zoneScalingCurve);
    }
}

void UnlockZoneSystem::LaunchCoin() {
    const Vec2 start = camera->WorldToScreen(PlayerControlsData->CurrentPlayer()->Position() + coinOrigin);
    TransformKinematicMover& coin = coinsPull->ExtractObject();
    coinThrow.Launch(coin, start, payment.Icon->BuyButton->Object());
    coin.OnTargetReach.Add(this, &UnlockZoneSystem::OnCoinLanded);
}

void UnlockZoneSystem::OnCoinLanded(TransformKinematicMover& coin) {
    coinsPull->ReturnObject(coin);
    const int coinsLeft = coinsPerPayment - ++payment.CoinsLanded;
    // Landings are counted, not launches, so the zone opens when the last coin arrives, unless the
    // deadline comes first.
    if (coinsLeft == 0) {
        FinishPayment();
    } else if (Label* label = payment.Icon->ZonePriceText.Get()) {
        // For a price of 500 with 10 coins landed, 500 * 30 / 40 leaves 375. The product is taken
        // in 64 bits, since 60 million times 39 would overflow an int.
        const auto priceLeft = static_cast<int>(int64_t{currentBuyingZone->Price} * coinsLeft / coinsPerPayment);
        // Starts from the number now on the label, because the next coin can land before the last
        // count is over and the price would otherwise jump.
        Tweens::Value(*label, payment.ShownPrice, priceLeft, priceCountDuration, [this, label](int price) {
            payment.ShownPrice = price;
            label->SetNumber(price);
        });
    }
}

void UnlockZoneSystem::FinishPayment() {
    // Either the last coin or the deadline leads here. Both timers are killed so that the other
    // can't finish again, when currentBuyingZone is already null.
    payment.Launches.Kill();
    payment.Deadline.Kill();
    // After a deadline, coins can still be in flight; they are taken back so that none lands in a
    // payment that is over.
    coinsPull->ReturnAll();
    FinishUnlock(*currentBuyingZone, payment.WithCameraShowing);
}

void UnlockZoneSystem::FinishUnlock(UnlockableZoneComponent& zone, bool withCameraShowing) {
    // A VIP zone is left out of the saved list, so it is closed again in the next run.
    if (!zone.IsVip()) {
        PlayerData->UnlockedZonesData.AddZone(zone, {.WithCameraShowing = withCameraShowing,
                                                     .WithParticleEffect = withCameraShowing,
                                                     .WithSoundEffect = withCameraShowing});
    }
    // Lit before the zone is opened below, so that whatever reacts to the opening finds the fires
    // on the unlocked list.
    for (const auto& fireZone : zone.AttachedFireZones) {
        if (!IsSavedAsLiquidated(*fireZone)) Ignite(*fireZone);
    }
    // Needed for zones opened without a payment, whose scenery was never grown by BeginPayment.
    for (const auto& scenery : zone.TargetScalingZones) scenery->SetLocalScale(Vec3(1));
    zone.UnlockZone();

    // Only now that the zone is open: a body that is inside already would otherwise be turned away, and never enter.
    for (const auto& fireZone : zone.AttachedFireZones) {
        if (!IsSavedAsLiquidated(*fireZone)) fireZone->AttachedGameZoneBounds->SetActive(true);
    }
    // From here on, requests held back by WhenIdle can go ahead.
    currentBuyingZone = nullptr;
    RemoveLock(zone);
}

void UnlockZoneSystem::RemoveLock(UnlockableZoneComponent& zone) {
    if (zone.IsVip() || zone.UnlockMethod == UnlockMethod::For_Mission_Or_Reward) SetGetRewardZoneWindowActive(false);

    LockedZoneUI* icon = FindIcon(zone);
    if (zone.IsVip()) {
        if (icon != nullptr) icon->Object().SetActive(false);
        zone.ZoneLockObjectsParent->SetActive(false);
        // A VIP zone can open many times, and AddUnique keeps a single listener through all of
        // them.
        zone.OnZoneLock.AddUnique(this, &UnlockZoneSystem::OnZoneLock);
    } else {
        if (icon != nullptr) icon->Object().Destroy();
        // The entry goes together with the icon, because OnUpdate moves every icon in the list.
        std::erase_if(zoneIcons, [&zone](const ZoneIcon& entry) { return entry.Zone == &zone; });
        zone.ZoneLockObjectsParent->Destroy();
    }
}

void UnlockZoneSystem::OnZoneLock(UnlockableZoneComponent& unlockableZone) {
    ExtinguishingProgress& progress = GameData->ExtinguishingProgress;
    for (const auto& fireZone : unlockableZone.AttachedFireZones) {
        // First, because leaving the unlocked list takes it off the active one without telling anyone.
        progress.RemoveActiveFireZone(*fireZone);
        // Done on each lock, so that the zone's fires start afresh when it is opened again.
        for (const auto& source : fireZone->FireSources) source->ResetFire();
        progress.RemoveUnlockedFireZone(*fireZone);
        fireZone->AttachedGameZoneBounds->SetActive(false);
        fireZone->SetFiresActive(false);
    }
    // The icon was only hidden by RemoveLock and kept its click listener, so the zone can be
    // offered again at once.
    if (LockedZoneUI* icon = FindIcon(unlockableZone)) icon->Object().SetActive(true);
}

bool UnlockZoneSystem::IsSavedAsLiquidated(const FireZone& fireZone) const {
    return PlayerData->LiquidatedZonesData.ContainsID(fireZone.ZoneUniqueID);
}

void UnlockZoneSystem::Ignite(FireZone& fireZone) {
    // Listing and lighting go together; OnZoneLock undoes both for a VIP zone.
    GameData->ExtinguishingProgress.AddUnlockedFireZone(fireZone);
    fireZone.SetFiresActive(true);
}

}  // namespace Cinder
