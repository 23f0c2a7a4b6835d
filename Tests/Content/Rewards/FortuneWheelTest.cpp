/*
 * Spins the fortune wheel in a composed scene and compares what is won with the segment drawn
 * under the pointer. A test opens the window, presses one of the two start buttons, lets the spin
 * run out, and reads the prize from the wallet and the active boosters. Other tests cover the wait
 * between free spins, ads, kills during a spin and the lock during the tutorial. `screen` and
 * `system` are set by StartWheel(), which must run first.
 */
#include "AllocationCounter/AllocationCounter.h"
#include "Content/Interface/RewardScreens.h"
#include "Content/Rewards/RewardsTest.h"
#include "Engine/Core/BuildKind.h"
#include "Engine/Core/Random.h"
#include "Scripts/Systems/Game/Rewards/FortuneWheelSystem.h"

namespace Cinder {
namespace {

using namespace std::chrono_literals;

constexpr float spinSeconds = 7.1f;

class FortuneWheelTest : public RewardsTest {
protected:
    void StartWheel() {
        StartRewards([this] {
            const FortuneWheelParts parts = BuildFortuneWheel();
            screen = parts.Screen;
            system = AddSystem<FortuneWheelSystem>();
            system->_gameBoostersProperties = boosters;
            system->spintext = parts.ExtraSpins;
        });
    }

    void OpenAndPress(const Button& button) {
        if (!screen->parent->IsActive()) Tap(screen->OpenButton());
        RunSeconds(0.3f);
        Tap(button);
    }

    /// The segment whose picture lies most nearly above the hub, where the pointer is. It is named after its prize.
    std::string DrawnUnderPointer() const {
        // The y of the unit vector from a segment to its picture is 1 straight up, but only about
        // 0.71 for a neighbour 45 degrees away, so the largest one marks the segment at the
        // pointer.
        const auto pointsUp = [](const auto& segment) {
            return Normalized(segment->Children().front()->Position() - segment->Position()).y;
        };
        return (*std::ranges::max_element(screen->Wheel().Children(), {}, pointsUp))->Name;
    }

    /// What has been won since the money was `before`; the booster is ended again.
    static std::string TakePrize(int before) {
        // The text takes the form of a segment's name: a plain number for money or the name of a
        // booster. Boosters are ended here so that the next spin does not seem to win them again.
        std::string prize = Money() == before ? "" : std::to_string(Money() - before);
        for (const GameBoosterID id : ValuesOf<GameBoosterID>()) {
            if (Boosters().BoosterIsActive(id)) prize += NameOf(id);
            Boosters().DeactivateBooster(id);
        }
        return prize;
    }

    Ref<FortuneWheelScreen> screen;
    Ref<FortuneWheelSystem> system;
};

TEST_F(FortuneWheelTest, PaysWhatIsDrawnUnderThePointerOnEverySegment) {
    constexpr int extraSpins = 80;
    Preferences().SetInt("SpinAmmount", extraSpins);
    StartWheel();

    std::set<std::string> won;
    int spins = 0;
    // `spins` grows only while a prize is still missing, because the left side is tested first.
    // When all eight have been won, it is exactly the number of spins played, which the checks
    // below rely on.
    while (won.size() < 8 && spins++ < extraSpins) {
        const int before = Money();
        OpenAndPress(screen->StartButton());
        RunSeconds(spinSeconds);
        ASSERT_EQ(TakePrize(before), DrawnUnderPointer());
        won.insert(DrawnUnderPointer());
    }
    EXPECT_EQ(won.size(), 8);
    EXPECT_EQ(Preferences().GetInt("SpinAmmount"), extraSpins - spins);
    EXPECT_EQ(analytics->Count("Using Wheel Fortune"), spins);
    EXPECT_TRUE(system->IsFortuneWheelReady()) << "extra spins start no wait";

    // Segments are 45 degrees wide and centred on their angle, so segment 0 reaches from 337.5 up
    // to, but not including, 22.5. The pairs stand on both sides of those edges.
    for (const auto& [angle, segment] : {std::pair{0.0f, 0}, {22.4f, 0}, {22.5f, 1}, {337.4f, 7}, {337.5f, 0}}) {
        EXPECT_EQ(FortuneWheelSystem::SegmentAt(angle), segment) << angle;
    }
}

TEST_F(FortuneWheelTest, AFreeSpinStartsAWaitThatOnlyTimeBetweenRunsOrAnAdCutsShort) {
    StartWheel();
    OpenAndPress(screen->StartButton());
    Tap(*screen->closeButton);
    EXPECT_TRUE(screen->parent->IsActive()) << "nothing can be pressed during a spin";
    RunSeconds(spinSeconds);
    EXPECT_FALSE(screen->parent->IsActive());
    // The wait is eight hours, less the few seconds of the spin; the last digit is left open.
    EXPECT_TRUE(screen->_timer->Text().starts_with("07:59:5")) << screen->_timer->Text();

    for (int skipped = 0; skipped < 2; ++skipped) {
        OpenAndPress(screen->StartFreeButton());
        SkipAd();
    }
    EXPECT_EQ(analytics->Count("Using Wheel Fortune"), 1);
    OpenAndPress(screen->StartFreeButton());
    WatchAd();
    RunSeconds(spinSeconds);
    EXPECT_EQ(analytics->Count("Using Wheel Fortune"), 2);

    // At most 20 s of the wait are left after this restart. The 24 hours added while the game runs
    // must not count, so 2 s later the wheel is still waiting, and after 16 s of play it is ready.
    clock->Advance(8h - 20s);
    RestartGame();
    clock->Advance(24h);
    RunSeconds(2);
    EXPECT_FALSE(system->IsFortuneWheelReady());
    RunSeconds(14);
    EXPECT_TRUE(screen->StartButton().Object().IsActive());
    EXPECT_EQ(screen->_timer->Tint, screen->_readyColor);
    EXPECT_EQ(screen->_timer->Text(), "FREE");
}

TEST_F(FortuneWheelTest, ItsPartsAreTheWheelAndTheButtonsOnScreenThatASpinWorks) {
    StartWheel();
    // One of the two start buttons is hidden at a time, so inactive objects must be searched too.
    const auto buttons = screen->parent->FindAllBelow<Button>(Search::IncludeInactive);
    for (const Button* part : {&screen->StartButton(), &screen->StartFreeButton()}) {
        EXPECT_NE(std::ranges::find(buttons, part), buttons.end()) << part->Object().Name;
    }
    EXPECT_EQ(screen->OpenButton().Object().Name, "Wheel");
    EXPECT_EQ(screen->Wheel().Children().size(), FortuneWheelSystem::Prizes.size());

    Tap(screen->OpenButton());
    RunSeconds(0.3f);
    EXPECT_TRUE(screen->parent->IsActive());
    EXPECT_FALSE(screen->BlockPanel().IsActive());
    Tap(screen->StartButton());
    RunSeconds(1);
    EXPECT_TRUE(screen->BlockPanel().IsActive());
    EXPECT_NE(screen->Wheel().LocalRotation(), Quat(1, 0, 0, 0));
    RunSeconds(spinSeconds);
    EXPECT_FALSE(screen->BlockPanel().IsActive());
    EXPECT_FALSE(screen->StartButton().Object().IsActive()) << "the free spin is used up";
    EXPECT_TRUE(screen->StartFreeButton().Object().IsActive());
}

TEST_F(FortuneWheelTest, AKillNeitherLosesNorRepeatsThePrize) {
    for (uint64_t seed = 0; seed < 4; ++seed) {
        StartWheel();
        // Seeded after the scene is built, so that any draws made while building cannot shift the
        // spin's result.
        Random() = RandomStream(seed);
        const int before = Money();
        OpenAndPress(screen->StartButton());
        RunSeconds(5.5f);
        const std::string drawn = DrawnUnderPointer();

        KillAndRestartGame();
        EXPECT_EQ(TakePrize(before), drawn);
        EXPECT_FALSE(system->IsFortuneWheelReady());

        const int after = Money();
        // A second start shows that the prize was not only paid but also struck off.
        KillAndRestartGame();
        EXPECT_EQ(TakePrize(after), "");

        // Nine hours outlast the eight-hour wait, so the next round has a free spin again. The
        // composed scene is dropped because StartWheel() adds it anew.
        clock->Advance(9h);
        settings.Scenes.clear();
        Restart();
    }
}

TEST_F(FortuneWheelTest, IsLockedDuringTheTutorial) {
    StoreSave([](Tornel::PlayerData&) {});
    StartWheel();
    Tap(screen->OpenButton());
    EXPECT_FALSE(screen->parent->IsActive());
    Saved().TutorialData.CompleteTutorial();
    Tap(screen->OpenButton());
    EXPECT_TRUE(screen->parent->IsActive());
}

TEST_F(FortuneWheelTest, WaitingAllocatesNothingAndOnlyADeveloperCanSkipIt) {
    StartWheel();
    system->SetLastScrollDate(SerializableDate::FromDateTime(StartTime));
    // With a booster running as well, its count-down is covered along with the wheel's. The 10 s
    // before the counter is created keep first-time allocations out of the measurement.
    Boosters().ActivateBooster({GameBoosterID::Player_Speed, 60});
    RunSeconds(10);
    const AllocationCounter allocations;
    RunSeconds(3);
    EXPECT_EQ(allocations.Count(), 0);

    TheScene().Keys.Report(Key::N, true);
    TheScene().Keys.Report(Key::N, false);
    RunFrames(1);
    EXPECT_EQ(system->IsFortuneWheelReady(), DevelopmentBuild);
}

}  // namespace
}  // namespace Cinder
