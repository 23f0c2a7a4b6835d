/*
 * Follows the two supplies of the firefighter, water and mask, through draining, refilling and
 * their warnings on the screen. The tests set a stock directly, let game time pass and read back
 * the stock, a preference or an image's alpha. Places matter: the hydrant refills, nearness to a
 * fire wears the mask, and the origin is away from both.
 */
#include <cmath>

#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Scripts/TinyTownTest.h"
#include "Services/ReadyAds.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class WaterAndMaskTest : public TinyTownTest {
protected:
    static ResourceStorage& Mask() { return *Saved().ExtinguishingRunningProperties.ProtectMaskStock; }

    void RefillFrom(float stock) {
        Tank().SetStock(stock);
        GoTo(hydrant->Position());
        ASSERT_TRUE(RunUntil([] { return Tank().Stock() == Tank().Capacity(); }));
        // Stays on for the length of an ad and then walks off, so the next call starts a separate
        // refill.
        RunSeconds(AdDisplaySeconds);
        GoTo({0, 0, 0});
    }

    // Keeps the peak over many frames, because a single look at a blinking image could fall in its
    // dark phase.
    float BrightestWarning(float seconds) {
        float brightest = 0;
        for (int frame = 0; frame < RoundToEven(seconds / Time::Step); ++frame) {
            RunFrames(1);
            brightest = std::max(brightest, hud->ExtinguisherStockBar.StockEndedImage->Alpha());
        }
        return brightest;
    }
};

TEST_F(WaterAndMaskTest, TheEngineRefillsTheFirefightersTankWithItsOwn) {
    StartTown();
    Take(Car_Player);
    GoTo(hydrant->Position());
    Tank(Car_Player).SetStock(0);
    Tank().SetStock(0);
    RunSeconds(1);
    EXPECT_NEAR(Tank(Car_Player).Stock(), 28.3f, 0.1f);
    // The firefighter's tank must equal the engine's, not merely fill beside it.
    EXPECT_EQ(Tank().Stock(), Tank(Car_Player).Stock());
}

TEST_F(WaterAndMaskTest, EveryThirdRealRefillShowsAnAd) {
    StartTown();
    RunSeconds(AdPreloadSeconds);
    // The refills from 50 and 80 count and the one from 92 doesn't, which leaves two. The next one
    // from 80 is the third and brings the ad.
    for (const float stock : {50.0f, 92.0f, 80.0f}) RefillFrom(stock);
    EXPECT_EQ(Preferences().GetInt("WaterRefillCount"), 2) << "topping up does not count";
    EXPECT_FALSE(ads->IsShowing());
    RefillFrom(80);
    EXPECT_TRUE(ads->IsShowing());
}

TEST_F(WaterAndMaskTest, TheWarningBlinksFromEmptyUntilThereIsWaterAgainButNeverInFlight) {
    StartTown();
    Tank().SetStock(5);
    EXPECT_EQ(BrightestWarning(2), 0);
    Tank().SetStock(0);
    // Twenty units right after zero aren't enough to end the warning, while 21 are.
    Tank().SetStock(20);
    RunSeconds(3);
    EXPECT_NEAR(BrightestWarning(2), 0.4f, 0.01f);
    Tank().SetStock(21);
    // Gives the image time to fade before its peak is taken.
    RunSeconds(0.6f);
    EXPECT_EQ(BrightestWarning(2), 0);

    Tank().SetStock(0);
    RunSeconds(0.5f);
    // The tank is still empty here, so flying alone hides the warning, and it returns on foot.
    Take(Helicopter_Player);
    EXPECT_EQ(BrightestWarning(2), 0);
    Take(Running_Player);
    EXPECT_NEAR(BrightestWarning(2), 0.4f, 0.01f);
}

TEST_F(WaterAndMaskTest, TheMaskWearsNearAFireAndRecoversFurtherOff) {
    StartTown();
    // Without water he can't put out the fire whose nearness is being measured.
    Tank().SetStock(0);
    for (const auto& [distance, change] : {std::pair{1.69f, -2.0f}, {1.71f, 6.0f}}) {
        GoTo({20, 0, -distance});
        Mask().SetStock(100);
        RunSeconds(1);
        EXPECT_NEAR(Mask().Stock() - 100, change, 0.01f);
    }
    GoTo({0, 0, 0});
    // At 6 a second, going from 106 to 200 would take over 15 seconds, yet here the mask is full
    // right after the move.
    EXPECT_EQ(Mask().Stock(), 200);
}

TEST_F(WaterAndMaskTest, ASpentMaskStopsTheJetAndDarkensTheScreenUntilHeGetsAway) {
    StartTown();
    GoTo({20, 0, -1});
    // Wearing at 2 a second, this is spent in 0.05 seconds.
    Mask().SetStock(0.1f);
    RunSeconds(3);
    EXPECT_FALSE(Registry().ExtinguishingInProgress());
    EXPECT_GT(hud->DarkScreen->Alpha, 0.54f);

    Take(Car_Player);
    RunSeconds(3);
    EXPECT_EQ(hud->DarkScreen->Alpha, 0);
}

}  // namespace
}  // namespace Cinder
