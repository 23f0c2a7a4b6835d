/*
 * Checks the HUD's arrows and zone icons against a fixed layout of fire zones and refill volumes
 * around the origin. The fixture's constructor builds the layout, lights the zones and lets the
 * HUD settle for three seconds. Each test then changes the state, runs long enough for fades to
 * end, and reads alphas and positions.
 */
#include "AllocationCounter/AllocationCounter.h"
#include "Content/Interface/HudTest.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Systems/Game/Hud/CarPointerSystem.h"
#include "Scripts/Systems/Game/Hud/FireZonesPointersHandleSystem.h"
#include "Scripts/Systems/Game/Hud/HydrantPointerSystem.h"
#include "Scripts/Systems/Game/Hud/ZoneIconsLimitationSystem.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class PointersTest : public HudTest {
protected:
    PointersTest() {
        StartHud([this] {
            nearZone = AddZone({30, 0, 0});
            farZone = AddZone({0, 0, 50});
            carZone = AddZone({0, 0, -20}, Car_Player);
            // At 5 units this is the nearest zone of all, so it would draw a fire arrow that
            // ignored whom a zone is meant for.
            helicopterZone = AddZone({-5, 0, 0}, Helicopter_Player);
            AddVolume(GameZoneID::Water_Stock_Increase_Zone, {40, 0, 0});
            // Nearer than the volume at 40 units but added after it, so picking the first one
            // found would give the wrong direction.
            hydrant = AddVolume(GameZoneID::Water_Stock_Increase_Zone, {0, 0, 15});

            auto& fires = AddSystem<FireZonesPointersHandleSystem>();
            fires.playerPointerTemplate = hud.Templates.FireArrow;
            fires.carPointerTemplate = hud.Templates.EngineFireArrow;
            AddSystem<HydrantPointerSystem>().pointerTemplate = hud.Templates.HydrantArrow;
            AddSystem<CarPointerSystem>().pointerTemplate = hud.Templates.EngineArrow;
            auto& icons = AddSystem<ZoneIconsLimitationSystem>();
            icons.iconTemplate = hud.Templates.ZoneIcon;
            icons.carZoneSprite = hud.Templates.NeedsEngine;
            icons.playerZoneSprite = hud.Templates.NeedsFirefighter;
        });
        // The zone references are filled by the callback above, so this has to follow StartHud.
        for (const auto& zone : {nearZone, farZone, carZone, helicopterZone}) Ignite(*zone);
        RunSeconds(3);
    }

    UIPointer& Arrow(const std::string& icon) const {
        return hud.Pointers->Object().Child(icon + "Arrow").Get<UIPointer>();
    }
    float AlphaOf(const std::string& icon) const { return Arrow(icon).Images.back()->Alpha(); }

    /// Its direction from the middle of the screen, times its distance along that direction.
    Vec3 ReachOf(const std::string& icon) const {
        const SceneObject& arrow = Arrow(icon).Pointer->Object();
        return arrow.Up() * arrow.LocalPosition().y;
    }

    std::vector<ZoneIconUIComponent*> ShowingIcons() const {
        auto icons = hud.Pointers->Object().FindAllBelow<ZoneIconUIComponent>(Search::ActiveOnly);
        std::erase_if(icons, [](auto* icon) { return icon->Image->Alpha() == 0; });
        return icons;
    }

    Ref<FireZone> nearZone;
    Ref<FireZone> farZone;
    Ref<FireZone> carZone;
    Ref<FireZone> helicopterZone;
    Ref<GameZoneBoundsComponent> hydrant;
};

TEST_F(PointersTest, EachFireArrowPointsToTheNearestBurningZoneOfItsBody) {
    // The zone is 30 units to the right, or 3000 canvas units, far past the edge at 540. The arrow
    // stops 200 short of that edge, at 340, and vertically at 960 - 200 = 760.
    EXPECT_TRUE(IsNear(ReachOf("Flame"), {340, 0, 0}, 1));
    EXPECT_TRUE(IsNear(ReachOf("EngineFire"), {0, -760, 0}, 1));
    EXPECT_TRUE(IsNear(Arrow("Flame").PointerImage->Object().Up(), Axis::Up));

    // The fires end in two different ways. The runner's arrow moves on to farZone, while no other
    // zone is meant for the car, so its arrow fades out.
    nearZone->LiquidateForced(false);
    carZone->SetFiresActive(false);
    RunSeconds(3);
    EXPECT_TRUE(IsNear(ReachOf("Flame"), {0, 760, 0}, 1));
    EXPECT_EQ(AlphaOf("Flame"), 1);
    EXPECT_EQ(AlphaOf("EngineFire"), 0);
}

TEST_F(PointersTest, AFireArrowHidesWhileItsBodyOrTheHelicopterIsInTheZone) {
    Enter(*nearZone->AttachedGameZoneBounds);
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Flame"), 0);
    EXPECT_EQ(AlphaOf("EngineFire"), 1);

    Leave(*nearZone->AttachedGameZoneBounds);
    Controls().ChangeCurrentControl(Helicopter_Player);
    Enter(*carZone->AttachedGameZoneBounds);
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Flame"), 1);
    EXPECT_EQ(AlphaOf("EngineFire"), 0);
}

TEST_F(PointersTest, AnEmptyTankSwapsTheFireArrowsForOneToTheNearestHydrant) {
    EXPECT_EQ(AlphaOf("Hydrant"), 0);
    Tank().SetStock(0);
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Flame") + AlphaOf("EngineFire"), 0);
    EXPECT_EQ(AlphaOf("Hydrant"), 1);
    // The arrow stops at 672, which is 0.7 of the 960 canvas units from the middle to the upper
    // edge.
    EXPECT_TRUE(IsNear(ReachOf("Hydrant"), {0, 672, 0}, 1));

    Enter(*hydrant);
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Hydrant"), 0);
}

TEST_F(PointersTest, TheCarArrowShowsOnceTheCarIsWellOffTheScreenAndRestsWhileDriving) {
    SceneObject& car = Controls().FireCarPlayer->Object();
    // This puts the car 580 canvas units from the middle, past the edge at 540 but not far enough
    // for the arrow; the 600 tried next is enough.
    car.SetPosition({-5.8f, 0, 0});
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Engine"), 0);

    car.SetPosition({-6, 0, 0});
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Engine"), 1);
    EXPECT_TRUE(IsNear(ReachOf("Engine"), {-240, 0, 0}, 1));

    Controls().ChangeCurrentControl(Car_Player);
    // The car is back in the middle of the screen, yet while it is driven its arrow keeps the
    // state it last had.
    car.SetPosition({});
    RunSeconds(1.1f);
    EXPECT_EQ(AlphaOf("Engine"), 1);
}

TEST_F(PointersTest, AZoneShowsWhichBodyItNeedsOnlyToOneThatMayNotPutItOut) {
    Enter(*nearZone->AttachedGameZoneBounds);
    Enter(*carZone->AttachedGameZoneBounds);
    Leave(*carZone->AttachedGameZoneBounds);
    Enter(*carZone->AttachedGameZoneBounds);
    RunSeconds(0.6f);
    ASSERT_EQ(ShowingIcons().size(), 1u);
    EXPECT_EQ(ShowingIcons()[0]->Image->Sprite, hud.Templates.NeedsEngine);
    EXPECT_EQ(ShowingIcons()[0]->Object().LocalScale(), Vec3(1));
    // The zone lies 2000 canvas units below the middle at 960, so its icon goes off the screen
    // with it instead of stopping at the edge as an arrow does.
    EXPECT_LT(ShowingIcons()[0]->Position().y, 0);

    Controls().ChangeCurrentControl(Car_Player);
    Enter(*farZone->AttachedGameZoneBounds);
    RunSeconds(0.6f);
    ASSERT_EQ(ShowingIcons().size(), 1u);
    EXPECT_EQ(ShowingIcons()[0]->Image->Sprite, hud.Templates.NeedsFirefighter);
}

TEST_F(PointersTest, ZoneIconsOutlastTheirPoolAndLeaveWithAZoneThatGoesOut) {
    GameZoneBoundsComponent& volume = *carZone->AttachedGameZoneBounds;
    for (int visit = 0; visit < 6; ++visit) {
        // On the first visit no Enter has come before, so a Leave without one must do no harm.
        Leave(volume);
        RunSeconds(0.6f);
        EXPECT_TRUE(ShowingIcons().empty());
        Enter(volume);
        RunSeconds(0.6f);
        EXPECT_EQ(ShowingIcons().size(), 1u);
    }
    // The body is still inside the volume, so the end of the fire alone has to remove the icon.
    carZone->LiquidateForced(false);
    RunSeconds(0.6f);
    EXPECT_TRUE(ShowingIcons().empty());
}

TEST_F(PointersTest, StandingStillAllocatesNothing) {
    // Counting starts after the constructor's three seconds, which keeps the allocations of
    // building and settling out of the result.
    const AllocationCounter allocations;
    for (int i = 0; i < 30; ++i) TheScene().RunFrame();
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace Cinder
