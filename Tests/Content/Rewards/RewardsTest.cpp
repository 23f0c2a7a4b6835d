/*
 * Builds the scene shared by the reward tests and plays the part of the ad service for them.
 * StartRewards() sets up the ground, the actors, the screens and the common systems, and then lets
 * the test add its own system. The ad helpers wait until an ad shows, end it one way or the other,
 * and run a frame before the test looks at the result.
 */
#include "Content/Rewards/RewardsTest.h"

#include "Content/Actors/Actors.h"
#include "Content/Interface/Hud.h"
#include "Content/Interface/RewardScreens.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguisherInstallSystem.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersTimersDisplaySystem.h"
#include "Scripts/Systems/Game/Services/ReferencesFindSystem.h"

namespace Cinder {

RewardsTest::RewardsTest() {
    auto table = std::make_shared<GameBoostersProperties>();
    for (const GameBoosterID id : ValuesOf<GameBoosterID>()) table->GameBoosters.push_back({id, 30, 2});
    boosters = table;
    // Stored before a game starts, so the tests begin after the tutorial. A test that needs the
    // tutorial stores a fresh record over this one before it starts.
    StoreSave([](Tornel::PlayerData& save) { save.TutorialData.CompleteTutorial(); });
}

void RewardsTest::StartRewards(const std::function<void()>& compose) {
    StartGame([this, compose] {
        TheScene().Create("Ground", {0, -0.5f, 0}).Add<BoxCollider>().Size = {200, 1, 200};
        TheScene().Create("Camera", {0, 10, -10}).Add<Camera>();
        Actors::Firefighter(1).Spawn();
        Actors::FireEngine(1).Spawn({.Position = Vec3(-40, 0.1f, 0)});
        Actors::FireHelicopter({{}, Vec3(100)}).Spawn({.Position = Vec3(40, 5, 0)});
        AddBareAdsManager();
        BuildRewardedAdScreen();

        AddSystem<ReferencesFindSystem>();
        AddSystem<FireExtinguisherInstallSystem>();
        AddSystem<CoinsAnimationSystem>().coinTemplate = BuildHud().Templates.Coin;
        auto& effects = AddSystem<ParticleEffectsProduceSystem>().effects;
        for (const auto type :
             {EffectType::Helper_Improve, EffectType::Player_Improve, EffectType::Helicopter_Improve}) {
            effects.push_back({type, {ParticleEffect::TemplateOf("HelperImprove")}});
        }
        AddSystem<GameBoostersTimersDisplaySystem>();
        // Runs last, so the system under test finds the bodies, screens and common systems in
        // place.
        compose();
    });
}

void RewardsTest::WatchAd() {
    // A failed ASSERT leaves only this helper; the test goes on, so its later checks may fail as
    // well.
    ASSERT_TRUE(RunUntil([this] { return ads->IsShowing(); }, AdDisplaySeconds));
    ads->Watch();
    RunFrames(1);
}

void RewardsTest::SkipAd() {
    ASSERT_TRUE(RunUntil([this] { return ads->IsShowing(); }, AdDisplaySeconds));
    ads->CloseEarly();
    RunFrames(1);
}

void RewardsTest::WatchAnotherAd() {
    // Asks the manager directly, so no offer has set up a callback for this ad.
    AdsManager::Instance->ShowRewardedAd();
    WatchAd();
}

}  // namespace Cinder
