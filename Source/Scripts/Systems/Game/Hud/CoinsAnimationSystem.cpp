/*
 * Keeps a pool of coins and launches them one by one from a coroutine toward the money text.
 * Bursts start from fires put out by the runner, car or helicopter, or from a direct call to
 * ProduceCoinsAnimation.
 */
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"

#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Extensions/CoinThrow.h"
#include "Scripts/Optimization/ObjectsPull.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Tools/UIDisabler.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

namespace {

constexpr int poolSize = 100;
constexpr CoinThrow coinThrow{.LaunchSpeed = 800, .TopSpeed = 1500, .Pull = 100};

}  // namespace

void CoinsAnimationSystem::OnInit() {
    // With the interface off, neither the pool nor the zone subscriptions are made, and the empty
    // coinsPull later tells ProduceCoinsAnimation to do nothing.
    if (!UIDisabler::UIActive()) return;
    camera = Camera::Main();
    coinsPull = std::make_shared<ObjectsPull<TransformKinematicMover>>(poolSize, coinTemplate, *screen->CoinsParent);
    for (const Ref<FireZone>& zone : GameData->ExtinguishingProgress.FireZones()) {
        zone->OnSourceLuquidate.Add(this, &CoinsAnimationSystem::OnSourceLiquidate);
    }
}

void CoinsAnimationSystem::ProduceCoinsAnimation(Vec2 startScreenPosition) {
    if (coinsPull) Start(Burst(startScreenPosition));
}

void CoinsAnimationSystem::OnSourceLiquidate(FireSourceComponent& source, ExtinguishingArgs args) {
    using enum ExtinguishingType;
    const ExtinguishingType by = args.ExtinguishingType;
    // The interface is checked again because its state may have changed since the start.
    if ((by == Player || by == Car || by == Helicopter) && UIDisabler::UIActive()) {
        ProduceCoinsAnimation(camera->WorldToScreen(source.Position()));
    }
}

Routine CoinsAnimationSystem::Burst(Vec2 start) {
    OnCoinAnimationBegin.Raise();
    // With 8 coins the launches are 0.5 / 8 = 0.0625 seconds apart. With 1 or 0 the event above is
    // still raised, but the loop and its division are skipped.
    for (int i = 1; i < coinsCount; ++i) {
        LaunchCoin(start);
        co_await Seconds(animationDuration / static_cast<float>(coinsCount));
    }
}

void CoinsAnimationSystem::LaunchCoin(Vec2 start) {
    TransformKinematicMover& coin = coinsPull->ExtractObject();
    coinThrow.Launch(coin, start, Tornel::UIManager::GetUIScreen<GameUIScreen>().MoneyText->Object());
    // A coin goes back to the pool when it arrives, so the coins in flight are what uses up the
    // pool.
    coin.OnTargetReach.Add(this, [this](TransformKinematicMover& arrived) { coinsPull->ReturnObject(arrived); });
}

}  // namespace Cinder
