
/*
 * Checks fires inside a started town: how a source reacts to spray, how a zone reports its
 * burn-outs, how a source's placement is chosen and how a roof hides its flame. Each test calls
 * StartTown first, some with a lambda that alters the scene for that start. Intensity is the state
 * that the flame follows, so most checks compare it, or the events it causes, with whether the
 * particles play.
 */
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/HouseRoofComponent.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

class FireZoneTest : public TinyTownTest {
protected:
    /// In the tutorial nothing relights.
    FireZoneTest() {
        StoreSave([](Tornel::PlayerData&) {});
    }
};

TEST_F(FireZoneTest, SprayBitesDeeperIntoHigherFires) {
    StartTown();
    FireSourceComponent& source = *yard->FireSources[0];
    // A negative offset is multiplied by the intensity when that is above one: 5 - 0.2 * 5 = 4,
    // but 0.5 - 0.2 = 0.3. A remainder of 0.5 - 0.451 = 0.049 goes out entirely. Growth is not
    // multiplied and stops at 10.
    const struct {
        float From, Offset, To;
    } cases[] = {{5, -0.2f, 4}, {0.5f, -0.2f, 0.3f}, {0.5f, -0.451f, 0}, {0, -1, 0}, {0, 2, 2}, {9, 3, 10}};
    for (const auto& [from, offset, to] : cases) {
        source.SetIntensity(from, {}, false);
        // The return value is the change that took place, not the one asked for: 9 raised by 3
        // returns 1.
        EXPECT_NEAR(source.ChangeIntensity(offset, {}), to - from, 1e-5f) << from << " by " << offset;
        EXPECT_NEAR(source.Intensity, to, 1e-5f);
        EXPECT_EQ(source.Fire->IsPlaying(), to > 0);
    }
}

TEST_F(FireZoneTest, SteamLastsAMomentBeyondTheSpray) {
    StartTown();
    FireSourceComponent& source = *yard->FireSources[0];
    // Each spray renews the steam's time. It outlasts the 0.3 seconds of every round but has ended
    // 0.4 seconds after the last spray.
    for (int i = 0; i < 3; ++i) {
        source.ChangeIntensity(-0.01f, {});
        RunSeconds(0.3f);
        EXPECT_TRUE(source.Smoke->IsPlaying());
    }
    RunSeconds(0.1f);
    EXPECT_FALSE(source.Smoke->IsPlaying());
}

TEST_F(FireZoneTest, ReportsEachBurnOutOnce) {
    StartTown();
    FireZone& zone = *vip->AttachedFireZones[0];
    int sources = 0;
    int zones = 0;
    zone.OnSourceLuquidate.Add([&] { ++sources; });
    zone.OnZoneLuquidate.Add([&] { ++zones; });

    while (PutOutOne(zone)) {
    }
    // The zone is out already, so forcing it adds nothing to either count.
    zone.LiquidateForced(true);
    EXPECT_EQ(sources, 6);
    EXPECT_EQ(zones, 1);

    // A reset restores the intensity even in a zone that is switched off, but shows no flame. That
    // one source is enough for the zone to burn out, and be reported, a second time.
    EXPECT_EQ(zone.FireSources[2]->ResetFire(), SourceIntensity);
    EXPECT_FALSE(zone.FireSources[2]->Fire->IsPlaying()) << "the zone is switched off";
    zone.LiquidateForced(false);
    EXPECT_EQ(sources, 7);
    EXPECT_EQ(zones, 2);
}

TEST_F(FireZoneTest, PlacementComesFromHeightOrFromTheBodyItIsFor) {
    StartTown([this] {
        const auto sources = yard->Object().FindAllBelow<FireSourceComponent>();
        // From_Height is a request that the start replaces with a real placement: 1.99 gives
        // Ground and 2 already gives House. A zone meant for the car gives House as well, without
        // any height being set.
        sources[0]->FirePlacement = sources[1]->FirePlacement = FirePlacement::From_Height;
        sources[0]->Object().SetLocalPosition({0, 1.99f, 0});
        sources[1]->Object().SetLocalPosition({0, 2, 0});
        market->AttachedFireZones[0]->TargetPlayerControl = CurrentControl::Car_Player;
    });
    EXPECT_EQ(yard->FireSources[0]->FirePlacement, FirePlacement::Ground);
    EXPECT_EQ(yard->FireSources[1]->FirePlacement, FirePlacement::House);
    EXPECT_EQ(yard->FireSources[2]->FirePlacement, FirePlacement::Ground);
    EXPECT_EQ(market->AttachedFireZones[0]->FireSources[0]->FirePlacement, FirePlacement::House);
}

TEST_F(FireZoneTest, ARoofTakesItsFlameWithItButRevivesNone) {
    Ref<HouseRoofComponent> roof;
    StartTown([&] {
        roof = TheScene().Create("Roof").Add<HouseRoofComponent>();
        for (auto* source : yard->Object().FindAllBelow<FireSourceComponent>())
            source->AttachedHouseRoofComponent = roof;
    });
    // This source goes out before the roof is switched, so the returning roof finds no intensity
    // to show and leaves its flame off.
    PutOut(*yard->FireSources[1]);
    roof->ChangeActive(false);
    EXPECT_FALSE(yard->FireSources[0]->Fire->IsPlaying());
    roof->ChangeActive(true);
    EXPECT_TRUE(yard->FireSources[0]->Fire->IsPlaying());
    EXPECT_FALSE(yard->FireSources[1]->Fire->IsPlaying());
}

}  // namespace
}  // namespace Cinder
