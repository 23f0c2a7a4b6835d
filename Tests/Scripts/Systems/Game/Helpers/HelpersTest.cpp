
/*
 * Watches a bought helper follow, fight fires, level up and come back from a save. The player
 * mostly stands at the lookout, near the yard but not spraying, so any fire that goes out is the
 * helper's work. Progress is read from the saved statistics and from the first helper record,
 * which is fetched anew on each use because restarts replace it.
 */
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

using enum CurrentControl;

class HelpersTest : public TinyTownTest {
protected:
    /// In the yard, but facing away from its fires and out of their reach.
    static constexpr Vec3 lookout{23, 0, 15};

    static HelperProperties& Record() { return *Saved().HelpersData.HelpersProperties().at(0); }
    static int FiresOut() { return Saved().StatisticsInfo.ExtinguishedFireSourcesCount(); }
    static float Lag() { return glm::distance(Record().Helper->Position(), Controls().CurrentPlayer()->Position()); }

    void StartWithHelper() {
        StartTown();
        Saved().HelpersData.BuyHelper();
    }

    bool PutsOutAFire() {
        // Compares with the count at the call, so earlier fires don't make it succeed. It gives up
        // after 30 seconds of game time.
        const int before = FiresOut();
        return RunUntil([&] { return FiresOut() > before; }, 30);
    }
};

TEST_F(HelpersTest, AHelperFollowsIsFetchedFromAfarAndKeepsOutOfShops) {
    StartWithHelper();
    GoTo({-30, 0, -12});
    // Right after the player's jump the helper is already about 12 away, and it then walks up to
    // within 3.
    EXPECT_NEAR(Lag(), 12, 2.1f);
    RunSeconds(8);
    EXPECT_LT(Lag(), 3);

    GoTo(garage->Position());
    RunSeconds(3);
    // In the garage the player is far off, but this time the helper isn't brought along.
    EXPECT_GT(Lag(), 30);
}

TEST_F(HelpersTest, AHelperClearsAZoneAloneEvenWithFiresOffTheGround) {
    StartWithHelper();
    // Half a unit up is still the helper's floor. The test after this one lifts the fires by 0.9,
    // which is not.
    for (const auto& source : yard->FireSources) source->Object().SetPosition(source->Position() + Vec3(0, 0.5f, 0));
    GoTo(lookout);
    EXPECT_TRUE(RunUntil([] { return Saved().LiquidatedZonesData.LiquidatedZonesCount() == 1; }, 90));
    // A full tank shows that the player sprayed nothing.
    EXPECT_EQ(Tank().Stock(), Tank().Capacity());
    RunFrames(2);
    EXPECT_FALSE(Record().Helper->Extinguishers[0]->IsPlaying());
}

TEST_F(HelpersTest, FiresOnAnotherFloorAreLeftAlone) {
    StartWithHelper();
    for (const auto& source : yard->FireSources) source->Object().SetPosition(source->Position() + Vec3(0, 0.9f, 0));
    GoTo(lookout);
    RunSeconds(1);
    EXPECT_FALSE(Record().Helper->TargetFireSource);
}

TEST_F(HelpersTest, AHelperPutsAFireOutInTheSameGameTimeAtAnyFrameRate) {
    StartWithHelper();
    std::vector<double> sprayed;
    for (const float framesPerSecond : {60.0f, 30.0f, 20.0f}) {
        SCOPED_TRACE(framesPerSecond);
        GoTo(lookout);
        // Steps the application with the frame length under test instead of the fixed one.
        const auto step = [&] { application->Step(1 / framesPerSecond); };
        // The limit is 30 seconds of game time at each rate, for instance 600 frames at 20 a
        // second.
        for (int frame = 0; frame < 30 * framesPerSecond && !Record().ExtinguishingInProgress(); ++frame) step();
        ASSERT_TRUE(Record().ExtinguishingInProgress());

        const int before = FiresOut();
        // Timed from the first spraying frame, which leaves the walk to the fire out of the
        // comparison.
        const double start = Time::Now();
        for (int frame = 0; frame < 30 * framesPerSecond && FiresOut() == before; ++frame) step();
        ASSERT_EQ(FiresOut(), before + 1);
        sprayed.push_back(Time::Now() - start);
        // Each rate starts from a rebuilt scene, with the helper restored from the save.
        RestartGame();
    }
    // All times must lie within 5% of the one at 60 frames a second.
    for (const double seconds : sprayed) EXPECT_NEAR(seconds, sprayed[0], 0.05 * sprayed[0]);
}

TEST_F(HelpersTest, AHelpersJetIsThrownIntoTheFireThatItSprays) {
    StartWithHelper();
    GoTo(lookout);
    const auto aim = [] { return Record().Helper->Extinguishers[0]->Target; };
    // The target can be empty, so the wait includes it before the lines below dereference it.
    ASSERT_TRUE(RunUntil([&] { return Record().ExtinguishingInProgress() && aim(); }, 30));
    const Vec3 fire = Record().Helper->TargetFireSource->Position();
    // Sideways the aim must match the fire, while its height may lie up to one unit above the
    // fire's origin.
    EXPECT_NEAR(glm::distance(Vec2(aim()->x, aim()->z), Vec2(fire.x, fire.z)), 0, 1e-3f);
    EXPECT_GT(aim()->y, fire.y);
    EXPECT_LT(aim()->y, fire.y + 1);
}

TEST_F(HelpersTest, AHelperWhoLevelsUpInMidSprayWorksOnInTheNewBody) {
    StartWithHelper();
    GoTo(lookout);
    ASSERT_TRUE(RunUntil([] { return Record().ExtinguishingInProgress(); }, 30));
    const Ref<Helper> first = Record().Helper;
    // Just enough improvements for one level, which swaps the helper's body.
    for (int i = 0; i < HelperProperties::HelperLevelUpDelta; ++i) Record().Improve();
    RunFrames(1);
    // The reference to the old body is empty once that body is destroyed, which proves the swap.
    EXPECT_FALSE(first);
    ASSERT_TRUE(PutsOutAFire());
    EXPECT_TRUE(Record().Helper->Extinguishers[0]->IsPlaying());
}

TEST_F(HelpersTest, HelpersRestDuringADriveAndWorkAgainAfterIt) {
    StartWithHelper();
    // Parked beside the lookout, so taking the engine doesn't need a long move.
    Put(Car_Player, {23, 0, 13});
    GoTo(lookout);
    ASSERT_TRUE(RunUntil([] { return Record().ExtinguishingInProgress(); }, 30));
    Take(Car_Player);
    // The rest begins at once, without a frame in between.
    EXPECT_FALSE(Record().ExtinguishingInProgress());
    RunSeconds(1);
    Take(Running_Player);
    EXPECT_TRUE(PutsOutAFire());
}

TEST_F(HelpersTest, SavedHelpersComeBackAndTheirImprovementsAreSaved) {
    StartWithHelper();
    // A kill saves nothing by itself, so the purchase needs this frame to be written.
    RunFrames(1);
    KillAndRestartGame();
    EXPECT_TRUE(IsNear(Record().Helper->Position(), {-2, 0, 0}, 0.2f));
    for (int i = 0; i < 4; ++i) Record().Improve();
    RunFrames(1);

    KillAndRestartGame();
    EXPECT_EQ(Record().HelperLevel(), 2);
    EXPECT_EQ(Saved().HelpersData.ImprovesCount(), 4);
    EXPECT_FLOAT_EQ(Record().ExtinguishingStrength(), 8.7f);
    // Two restarts must not leave a second body for the same record.
    EXPECT_EQ(TheScene().FindAll<Helper>().size(), 1U);
}

}  // namespace
}  // namespace Cinder
