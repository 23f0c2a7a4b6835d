/*
 * Checks the counters of the main screen: money, flying coins, the water bar and the gauges over
 * fires. The fixture builds a small world with two burning zones and a hydrant, adds just the
 * systems under test and gives them their templates. Tests change the wallet, the tanks, the fires
 * or the zone a body is in, let time run and read the interface objects. Coins and gauges come
 * from pools, so the helpers that list them count active objects only.
 */
#include "Content/Interface/HudTest.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/TransformKinematicMover.h"
#include "Scripts/Systems/Game/Hud/CoinsAnimationSystem.h"
#include "Scripts/Systems/Game/Hud/ExtinguisherSliderSystem.h"
#include "Scripts/Systems/Game/Hud/FiresSpritesMoveSystem.h"
#include "Scripts/Systems/Game/Hud/MoneyUpdateSystem.h"
#include "Scripts/Tools/UIDisabler.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class CountersTest : public HudTest {
protected:
    CountersTest() {
        StartHud([this] {
            zone = AddZone({1, 0, 2});
            // Its 85 fires are five more than the 80 gauges of the pool.
            hugeZone = AddZone({0, 0, 40}, Running_Player, 85);
            hydrant = AddVolume(GameZoneID::Water_Stock_Increase_Zone, {});

            AddSystem<MoneyUpdateSystem>();
            AddSystem<ExtinguisherSliderSystem>();
            AddSystem<FiresSpritesMoveSystem>().fireSpriteTemplate = hud.Templates.FireGauge;
            coins = AddSystem<CoinsAnimationSystem>();
            coins->coinTemplate = hud.Templates.Coin;
            // Counts how often an animation begins, whatever the number of coins in it.
            coins->OnCoinAnimationBegin.Add([this] { ++bursts; });
        });
        Ignite(*zone);
        Ignite(*hugeZone);
        RunSeconds(1);
    }

    int ShownMoney() const { return std::stoi(hud.Main->MoneyText->Text()); }
    Slider& WaterBar() const { return *hud.Main->ExtinguisherStockBar.ExtinguisherStockSlider; }

    // Waits 0.8 seconds so that the fade is over, and checks on the way that the group's alpha
    // agrees with the bar: 1 when it is shown, 0 when it is hidden.
    bool WaterBarShowsAfterItsFade() {
        RunSeconds(0.8f);
        EXPECT_EQ(hud.Main->ExtinguisherStockBar.ParentCanvasGroup->Alpha, WaterBar().Object().IsActive() ? 1 : 0);
        return WaterBar().Object().IsActive();
    }

    auto FlyingCoins() const {
        return hud.Coins->CoinsParent->FindAllBelow<TransformKinematicMover>(Search::ActiveOnly);
    }
    auto Gauges() const { return hud.Main->FiresSpritesParent->FindAllBelow<FireSpriteComponent>(Search::ActiveOnly); }

    // Sets the intensity outright and names who did it, as coins depend on who put the fire out.
    static void Weaken(FireSourceComponent& fire, float intensity, ExtinguishingType by = ExtinguishingType::Player) {
        fire.SetIntensity(intensity, {by}, false);
    }

    Ref<FireZone> zone;
    Ref<FireZone> hugeZone;
    Ref<GameZoneBoundsComponent> hydrant;
    Ref<CoinsAnimationSystem> coins;
    int bursts = 0;
};

TEST_F(CountersTest, TheMoneyCounterRunsFastOverALargeGapAndEndsExactly) {
    EXPECT_EQ(ShownMoney(), 150);
    Saved().Wallet.AddMoney(1000);
    RunFrames(1);
    // The counter moves 53 in its first frame over a gap of 1000, but over a gap of 30 only 20 in
    // half a second: it shows 1130 on its way from 1150 to 1120.
    EXPECT_EQ(ShownMoney(), 203);
    RunSeconds(3);
    EXPECT_EQ(ShownMoney(), 1150);

    Saved().Wallet.TakeMoney(30);
    RunSeconds(0.5f);
    EXPECT_EQ(ShownMoney(), 1130);
}

TEST_F(CountersTest, CoinsFlyFromAFireThatThePlayerPutOutToTheCounter) {
    Weaken(*zone->FireSources[1], 0, ExtinguishingType::Helper);
    EXPECT_EQ(bursts, 0);

    coins->coinsCount = 5;
    coins->animationDuration = 0.2f;
    // The car counts as the player here, unlike the helper above. The first coin is out at once,
    // with no frame run.
    Weaken(*zone->FireSources[0], 0, ExtinguishingType::Car);
    ASSERT_EQ(FlyingCoins().size(), 1u);
    const SceneObject& first = FlyingCoins()[0]->Object();
    // One unit of the world is 100 on the canvas, and z points up the screen: the fire at (1, 0,
    // 2) appears at (100, 200) from the centre.
    EXPECT_TRUE(IsNear(first.Position(), ScreenCenter + Vec3(100, 200, 0), 0.1f));
    RunSeconds(0.3f);
    EXPECT_EQ(FlyingCoins().size(), 4u);

    ASSERT_TRUE(RunUntil([&] { return FlyingCoins().empty(); }, 2));
    // The coin is switched off on arrival and not destroyed, so its last position can still be
    // read.
    EXPECT_TRUE(IsNear(first.Position(), hud.Main->MoneyText->Position(), 110));
    EXPECT_EQ(bursts, 1);
}

TEST_F(CountersTest, MoreCoinsThanThePoolHoldsAllComeBack) {
    // Asks for more coins than the 100 there are. The surplus must be dropped, and each coin in
    // the air must return to the pool.
    for (int i = 0; i < 40; ++i) coins->ProduceCoinsAnimation({900, 200});
    RunSeconds(0.6f);
    EXPECT_EQ(FlyingCoins().size(), 100u);
    EXPECT_TRUE(RunUntil([&] { return FlyingCoins().empty(); }, 5));
}

TEST_F(CountersTest, WithTheInterfaceSwitchedOffFiresSendNoCoins) {
    auto& disabler = TheScene().Create("Disabler").Add<UIDisabler>();
    SceneObject& counter = hud.Main->MoneyText->Object();
    const SceneObject* parent = counter.Parent();
    disabler.objectsToDisable = {counter};

    disabler.SetUIActive(false);
    // Repeated on purpose: a second call must not spoil the parent that is restored when the
    // interface is switched on again.
    disabler.SetUIActive(false);
    Weaken(*zone->FireSources[0], 0);
    EXPECT_EQ(bursts, 0);
    EXPECT_FALSE(counter.IsActiveInScene());

    disabler.SetUIActive(true);
    EXPECT_TRUE(counter.IsActiveInScene());
    EXPECT_EQ(counter.Parent(), parent);
}

TEST_F(CountersTest, TheWaterBarShowsAtHydrantsInFireZonesAndInTheHelicopter) {
    EXPECT_FALSE(WaterBarShowsAfterItsFade());
    Enter(*hydrant);
    EXPECT_TRUE(WaterBarShowsAfterItsFade());

    Shared().ExtinguishingProgress.AddActiveFireZone(*zone);
    // The zone is entered before the hydrant is left, so there is always one reason to show the
    // bar.
    Enter(*zone->AttachedGameZoneBounds);
    Leave(*hydrant);
    EXPECT_TRUE(WaterBarShowsAfterItsFade());

    Shared().ExtinguishingProgress.RemoveActiveFireZone(*zone);
    Leave(*zone->AttachedGameZoneBounds);
    EXPECT_FALSE(WaterBarShowsAfterItsFade());

    // Needs no zone at all: in the helicopter the bar is shown everywhere.
    Controls().ChangeCurrentControl(Helicopter_Player);
    EXPECT_TRUE(WaterBarShowsAfterItsFade());
}

TEST_F(CountersTest, TheWaterBarFollowsOnlyTheControlledBodyAndItsTank) {
    Controls().FireCarPlayer->Object().SetPosition({2, 0, -3});
    Controls().ChangeCurrentControl(Car_Player);
    Enter(*hydrant);
    Tank(Car_Player).SetCapacity(400);
    Tank(Car_Player).SetStock(100);
    // Set after the car's tank, so a bar that followed any tank would no longer show 100 / 400 =
    // 0.25.
    Tank(Running_Player).SetStock(1);
    RunFrames(1);

    EXPECT_EQ(WaterBar().FillImage->Fill(), 0.25f);
    EXPECT_TRUE(IsNear(WaterBar().Position(), ScreenCenter + Vec3(200, -300, 0), 0.1f));
}

TEST_F(CountersTest, AGaugeShowsWhatIsLeftOfAFireUntilThatStopsChangingOrGoesOut) {
    Shared().ExtinguishingProgress.AddActiveFireZone(*zone);
    ASSERT_EQ(Gauges().size(), 2u);
    const Image& gauge = *Gauges()[0]->image;
    // The fires start at 4, so the gauge shows 3 / 4 = 0.75 and then 1 / 4 = 0.25. It is still
    // opaque 1.5 seconds after a change and gone 0.9 seconds later.
    for (const float intensity : {3.0f, 1.0f}) {
        Weaken(*zone->FireSources[0], intensity);
        RunSeconds(1.5f);
        EXPECT_EQ(gauge.Alpha(), 1);
        EXPECT_FLOAT_EQ(gauge.Fill(), intensity / 4);
    }
    EXPECT_TRUE(IsNear(gauge.Position(), ScreenCenter + Vec3(100, 200, 0), 0.1f));
    // The second fire has not changed, so its gauge exists but stays transparent.
    EXPECT_EQ(Gauges()[1]->image->Alpha(), 0);
    RunSeconds(0.9f);
    EXPECT_EQ(gauge.Alpha(), 0);

    Weaken(*zone->FireSources[0], 0);
    EXPECT_FALSE(Gauges()[0]->IsVisible());
    Shared().ExtinguishingProgress.RemoveActiveFireZone(*zone);
    EXPECT_TRUE(Gauges().empty());
}

TEST_F(CountersTest, FiresBeyondThePoolHaveNoGaugeAndACompletedZoneGivesItsOwnBack) {
    Shared().ExtinguishingProgress.AddActiveFireZone(*hugeZone);
    // The last of the 85 fires has no gauge. Weakening it must neither fail nor show the gauge of
    // another fire.
    Weaken(*hugeZone->FireSources.back(), 2);
    EXPECT_EQ(Gauges().size(), 80u);
    EXPECT_TRUE(std::ranges::none_of(Gauges(), &FireSpriteComponent::IsVisible));

    // Completing the zone has to return all 80 gauges, or none would be left for the two fires of
    // the next zone.
    Shared().ExtinguishingProgress.RemoveUnlockedFireZone(*hugeZone);
    Shared().ExtinguishingProgress.AddActiveFireZone(*zone);
    EXPECT_EQ(Gauges().size(), 2u);
}

}  // namespace
}  // namespace Cinder
