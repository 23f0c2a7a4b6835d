#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Optimization/ObjectsPull.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/Tools/UIDisabler.h"
#include "Tornel/UI/UIManager.h"

namespace Cinder {

namespace {

constexpr int poolSize = 100;
constexpr float launchSpeed = 800;
constexpr float launchSpread = 40;  // degrees to either side
constexpr float topSpeed = 1500;
constexpr float pull = 100;

}  // namespace

void CoinsAnimationSystem::OnInit() {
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
    if ((by == Player || by == Car || by == Helicopter) && UIDisabler::UIActive()) {
        ProduceCoinsAnimation(camera->WorldToScreen(source.Position()));
    }
}

Routine CoinsAnimationSystem::Burst(Vec2 start) {
    OnCoinAnimationBegin.Raise();
    for (int i = 1; i < coinsCount; ++i) {
        LaunchCoin(start);
        co_await Seconds(animationDuration / static_cast<float>(coinsCount));
    }
}

void CoinsAnimationSystem::LaunchCoin(Vec2 start) {
    TransformKinematicMover& coin = coinsPull->ExtractObject();
    coin.Object().SetPosition(Vec3(start, 0));
    coin.ResetMover();
    coin.VelocityLimit = topSpeed;
    coin.VelocityChangeMultiplier = pull;
    coin.Target = Tornel::UIManager::GetUIScreen<GameUIScreen>().MoneyText->Object();

    const Quat aside = AngleAxis(Random().Float(-launchSpread, launchSpread), Axis::Forward);
    coin.CurrentVelocity = aside * Normalized(coin.Target->Position() - coin.Position()) * launchSpeed;
    coin.OnTargetReach.Add(this, [this](TransformKinematicMover& arrived) { coinsPull->ReturnObject(arrived); });
    coin.StartMove();
}

}  // namespace Cinder
