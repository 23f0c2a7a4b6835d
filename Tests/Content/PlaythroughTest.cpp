/*
 * Plays long stretches of the game through a simulated player and checks that progress survives
 * quitting, idling and random presses. Start ends the session that is running and opens a new one
 * on the same data folder, so the new one continues from the stored save. Reaches plays on until a
 * goal holds and reports the player's trouble if it never does.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Scene.h"
#include "Platform/Platform.h"
#include "Platform/PreferenceStore.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Systems/Game/Tutorial/TutorialSystem.h"
#include "Support/TemporaryFolder.h"
#include "TestPlayer/GameView.h"
#include "TestPlayer/Playthrough.h"

namespace Cinder {
namespace {

constexpr int tutorialSteps = 12;

bool TutorialIsOver() {
    return GameView::Saved().TutorialData.TutorialCompleteness();
}

// True for later steps as well, so a goal still holds when play has already run past the step
// asked for.
bool StepHasBegun(int step) {
    return GameView::Saved().TutorialData.CurrentStateIndex() >= step;
}

/// Whole stretches of the shipped game, played by touch alone.
class Playthroughs : public testing::Test {
protected:
    ~Playthroughs() override { Quit(); }

    void Start(AdPolicy ads, uint64_t seed = 1) {
        Quit();
        run.emplace(PlaythroughSettings{.DataFolder = folder.Path(), .Seed = seed, .Ads = ads});
    }

    // Each session has to end without logged errors. The check sits here so that it covers
    // restarts as well as the end of the test, through the destructor.
    void Quit() {
        if (run) {
            EXPECT_EQ(Errors::Count(), 0);
        }
        run.reset();
    }

    testing::AssertionResult Reaches(const std::function<bool()>& goal) {
        return run->PlayUntil(goal) ? testing::AssertionSuccess() : testing::AssertionFailure() << run->Trouble();
    }

    static std::string Stored() { return Platform::Preferences().GetString("saveKey"); }

    TemporaryFolder folder;
    std::optional<Playthrough> run;
};

class TutorialResume : public Playthroughs, public testing::WithParamInterface<int> {};

TEST_P(TutorialResume, CanBeFinishedAfterAQuitInTheMiddleOfTheStep) {
    // Spreads the three ad policies over the steps: step 7, for example, gets policy 7 % 3 = 1.
    const auto ads = static_cast<AdPolicy>(GetParam() % 3);
    Start(ads);
    // The parameter range is built from the constant, so a mismatch would leave steps untested.
    ASSERT_EQ(Tornel::Bootstrap::GetSystem<TutorialSystem>().tutorialStates.size(), tutorialSteps);
    ASSERT_TRUE(Reaches([] { return StepHasBegun(GetParam()); }));
    // Plays 0.3 seconds of game time into the step, so the quit does not fall on its very
    // beginning.
    const double until = Time::Now() + 0.3;
    ASSERT_TRUE(Reaches([&] { return Time::Now() > until; }));

    Start(ads, 2);
    EXPECT_EQ(GameView::Saved().TutorialData.CurrentStateIndex(), GetParam());
    EXPECT_TRUE(Reaches(TutorialIsOver));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialResume, testing::Range(0, tutorialSteps));

TEST_F(Playthroughs, TheTutorialCanBeFinishedAfterTheHelicoptersPickupWasLeftLying) {
    Start(AdPolicy::None);
    ASSERT_TRUE(Reaches([] { return StepHasBegun(tutorialSteps - 1); }));
    ASSERT_TRUE(run->PlayFor(12, PlayStyle::HandsOff));
    bool flew = false;
    // The goal is asked again and again during play, so it also notes a flight that ends before
    // the tutorial does.
    EXPECT_TRUE(Reaches([&] {
        flew = flew || GameView::Control() == CurrentControl::Helicopter_Player;
        return TutorialIsOver();
    }));
    EXPECT_FALSE(flew);
}

TEST_F(Playthroughs, TheTutorialCanBeFinishedWhateverWasPressedAndBoughtInEachStep) {
    Start(AdPolicy::Watch);
    // Step indices run from 0 to 11, so the last round, with 12, waits until the final step is
    // done.
    for (int step = 1; step <= tutorialSteps; ++step) {
        ASSERT_TRUE(run->PlayFor(25, PlayStyle::Random)) << run->Trouble();
        ASSERT_TRUE(Reaches([step] { return StepHasBegun(step); }));
    }
    EXPECT_TRUE(TutorialIsOver());
}

TEST_F(Playthroughs, StartingAgainWithoutPlayingChangesNothing) {
    Start(AdPolicy::None);
    ASSERT_TRUE(Reaches([] { return GameView::Saved().LiquidatedZonesData.LiquidatedZonesCount() == 7; }));
    ASSERT_TRUE(run->PlayFor(10));
    Start(AdPolicy::None);
    // Read after a restart, so that anything a start itself writes is already part of the text
    // compared against.
    const std::string stored = Stored();
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(run->PlayFor(3, PlayStyle::HandsOff));
        Start(AdPolicy::None);
        EXPECT_EQ(Stored(), stored);
    }
}

TEST_F(Playthroughs, OneSeedGivesOneGameAndAnotherSeedAnother) {
    const auto hashOf = [](uint64_t seed) {
        // Each game gets an empty folder, so no save carries over. The folder is declared before
        // the game and therefore outlives it.
        const TemporaryFolder fresh;
        Playthrough game({.DataFolder = fresh.Path(), .Seed = seed});
        EXPECT_TRUE(game.PlayFor(60));
        EXPECT_TRUE(game.PlayFor(30, PlayStyle::Random));
        return GameView::StateHash();
    };
    const uint64_t first = hashOf(5);
    EXPECT_EQ(hashOf(5), first);
    EXPECT_NE(hashOf(6), first);
}

}  // namespace
}  // namespace Cinder
