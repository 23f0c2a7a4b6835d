#include <algorithm>

#include "Content/Actors/BodiesTest.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Systems/Game/Fire/FireExtinguishingSystem.h"

namespace Cinder {
namespace {

using enum CurrentControl;

/// Where the stream of a jet goes, as drawn, against the fire that it sprays.
struct Splash {
    /// How far its farthest droplet flies past the fire over the ground, or below it.
    float Overshoot = 0;
    /// How near to the flames its nearest droplet comes.
    float Miss = 0;
};

Splash SplashOf(const ParticleEffect& jet, Vec3 fire) {
    std::vector<Billboard> drops;
    jet.AppendBillboards(drops);
    const auto ground = [&](Vec3 place) {
        return glm::length(Vec2(place.x - jet.Position().x, place.z - jet.Position().z));
    };
    Splash splash{.Overshoot = -1000, .Miss = 1000};
    for (const Billboard& drop : drops) {
        if (drop.Shape != BillboardShape::Droplet) continue;  // the stray drops that fly apart are spray
        splash.Overshoot = std::max({splash.Overshoot, ground(drop.Position) - ground(fire), fire.y - drop.Position.y});
        splash.Miss = std::min(splash.Miss, glm::distance(drop.Position, fire + Vec3(0, 0.4f, 0)));
    }
    return splash;
}

struct JetCase {
    CurrentControl Body;
    Vec3 Fire;
};

class JetTest : public BodiesTest, public testing::WithParamInterface<JetCase> {
protected:
    FireZone& StartBeside(Vec3 fire) {
        Ref<FireZone> zone;
        Start([&] {
            zone = AddFireZone(fire, {fire});
            AddSystem<FireExtinguishingSystem>();
        });
        zone->SetFiresActive(true);
        // In view, as the arms only move there.
        Camera::Main().Object().SetWorldPose({fire + Vec3(0, 12, -8), LookRotation(Vec3(0, -12, 8))});
        return *zone;
    }
};

INSTANTIATE_TEST_SUITE_P(Bodies, JetTest,
                         testing::Values(JetCase{Running_Player, {0, 0, 0.7f}},  // at his feet
                                         JetCase{Running_Player, {0, 0, 1.8f}},
                                         JetCase{Car_Player, {0, 0, 3}},  // level, so the hose points 50 degrees up
                                         JetCase{Helicopter_Player, {60, 0, -59.5f}}));

TEST_P(JetTest, EndsInTheFireThatItSprays) {
    const auto [body, fire] = GetParam();
    StartBeside(fire);
    if (body == Car_Player) TakeEngine({});
    if (body == Helicopter_Player) {
        Aircraft().Object().SetActive(true);
        Controls().ChangeCurrentControl(Helicopter_Player);
    }
    Steer({}, 1);
    ASSERT_TRUE(Shared().ExtinguishingProgress.ExtinguishingInProgress());
    const ParticleEffect& jet = *Controls().CurrentPlayer()->Extinguishers[0];
    const Splash splash = SplashOf(jet, fire);
    EXPECT_LT(splash.Overshoot, 0.5f);
    EXPECT_LT(splash.Miss, 0.5f);
}

TEST_F(JetTest, GoesAsFarAsItCarriesOnceItsFireIsOut) {
    FireZone& zone = StartBeside({0, 0, 0.7f});
    Steer({}, 1);
    zone.LiquidateForced(false);
    Shared().ExtinguishingProgress.SetExtinguishingActive(true);  // as the helicopter's always is
    RunSeconds(1);
    const ParticleEffect& jet = *Runner().Extinguishers[0];
    ASSERT_TRUE(jet.IsPlaying());
    float farthest = 0;
    std::vector<Billboard> drops;
    jet.AppendBillboards(drops);
    for (const Billboard& drop : drops) farthest = std::max(farthest, drop.Position.z);
    EXPECT_GT(farthest, 2.2f);
}

}  // namespace
}  // namespace Cinder
