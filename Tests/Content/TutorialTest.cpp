/*
 * Checks the tutorial by resuming saved games at chosen steps and watching the saved step index,
 * the pointers and the zones. Most tests let ResumeAt advance the index, alter the save and
 * restart, so the tutorial meets that state as it would on loading a real save. The goals are then
 * met through the game's own objects, such as fires put out or a change of the controlled body.
 * The last test instead builds its step by hand on a fresh object.
 */
#include "Content/ShippedGameTest.h"
#include "Engine/UI/Button.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/PointerMotionComponent.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Components/SkyscraperTutorialState.h"
#include "Scripts/Systems/Game/Shops/GarageImprovementsSystem.h"
#include "Scripts/Systems/Game/Tutorial/DriveCarTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/ExtinguishHouseFireTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/GetFirstMissionRewardTutorialState.h"
#include "Scripts/Systems/Game/Tutorial/TutorialSystem.h"
#include "Support/SceneTest.h"

namespace Cinder {
namespace {

class Tutorial : public ShippedGameTest {
protected:
    // These are positions in the saved order of steps, where 0 is the opening step. DriveCar comes
    // to 6 and BuyHelper is pinned at 10, so the steps from 7 to 9 have no name here, and Count
    // comes to 12. Inserting a step in the tutorial means shifting the values after it.
    enum Step { FirstFires = 1, Improve, House, Garden, BuyCar, DriveCar, BuyHelper = 10, Helicopter, Count };

    /// Resumes a game that was saved in that step, as `change` leaves it.
    void ResumeAt(int step, const SaveChange& change = nullptr) {
        StartGame();
        // The first state is passed every time, since it is the number of calls that sets the
        // saved index: House, which is 3, takes three calls. The running tutorial does not matter,
        // as the restart reads the index afresh.
        for (int i = 0; i < step; ++i) Saved().TutorialData.CompleteState(*System<TutorialSystem>().tutorialStates[0]);
        if (change) change(Saved());
        Restart();
        AwaitGame();
    }

    static int Index() { return Saved().TutorialData.CurrentStateIndex(); }
    static void PutOut(FireSourceComponent& source) {
        source.SetIntensity(0, ExtinguishingArgs{ExtinguishingType::Player}, false);
    }
};

TEST_F(Tutorial, TheMarkerSkipsFiresThatAreOutAndTheArrowFollowsASecondLater) {
    StartGame();
    PutBodyIn(GameZoneID::Player_Improvements_Zone);
    EXPECT_EQ(analytics->Count("Tutorial_Complited_Start"), 1);
    EXPECT_EQ(analytics->Count("Tutorial_Start_FirstFires"), 1);

    const auto& tutorial = System<TutorialSystem>();
    const auto& fires = FireZoneNamed("Yard").FireSources;
    // The second fire goes out before the first, so when the first one dies the marker has to pass
    // over the second and land on the third.
    PutOut(*fires[1]);
    PutOut(*fires[0]);
    // The two waits straddle one second: at 0.9 s the arrow is still hidden, at 1.1 s it shows.
    RunSeconds(0.9f);
    EXPECT_TRUE(IsNear(tutorial.pointer->Position(), fires[2]->Position() + Axis::Up * 1.5f, 0.3f));
    EXPECT_FALSE(tutorial.tutorialArrow->IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(tutorial.tutorialArrow->IsActive());
    // The height is dropped because the arrow lies level, even when the fire is above or below the
    // body.
    const Vec3 way = fires[2]->Position() - GameView::BodyPosition();
    EXPECT_TRUE(IsNear(tutorial.tutorialArrow->Forward(), Normalized(Vec3(way.x, 0, way.z)), 0.01f));
}

TEST_F(Tutorial, AStepWhoseGoalIsAlreadyMetMovesOn) {
    // The zone is looked up only when the change runs, inside ResumeAt after the game has started.
    // Looking it up while the table is built would find no running scene.
    const auto liquidated = [](const char* name) -> SaveChange {
        return [name](auto& save) { save.LiquidatedZonesData.AddZone(FireZoneNamed(name)); };
    };
    const std::pair<Step, SaveChange> cases[] = {
        {FirstFires, liquidated("Yard")},
        {Improve,
         [](auto& save) {
             for (const auto& cell : save.ExtinguishingRunningProperties.ExtinguishingCharacteristics())
                 cell.Value->SetImprovesCount(1);
         }},
        {House, liquidated("CottageHouse")},
        {Garden, liquidated("CottageGarden")},
        {BuyCar, [](auto& save) { save.ExtinguishingCarProperties.BuyTransport(); }},
        {BuyHelper, [](auto& save) { save.HelpersData.BuyHelper(); }},
        {Helicopter, liquidated("Park")},
    };
    for (const auto& [step, change] : cases) {
        ResumeAt(step, change);
        // Exactly one step further: a goal already met must not hold the player up, nor may the
        // step after it be skipped. Helicopter is 11 and ends at 12, which equals Count.
        EXPECT_EQ(Index(), step + 1);
    }
}

TEST_F(Tutorial, ASavedIndexBeyondTheListEndsItWithEveryShopOpen) {
    // The index becomes 17, past the last step, as in a save from a longer list. It must count as
    // completed and not be used to look up a state.
    ResumeAt(Count + 5);
    EXPECT_TRUE(Saved().TutorialData.TutorialCompleteness());
    for (const auto& shop : System<TutorialSystem>().zonesToActivateFinally) EXPECT_TRUE(shop->IsEnabled());
}

TEST_F(Tutorial, AFullTankCountsAsRefilledAndStaysFullUntilTheHouseIsOut) {
    ResumeAt(House);
    const auto& step = System<ExtinguishHouseFireTutorialState>();
    EXPECT_FALSE(step.houseBlockObject->IsActive());
    EXPECT_EQ(step.CurrentTarget(), step.houseDoorPosition);
    EXPECT_TRUE(IsNear(System<TutorialSystem>().pointer->Position(), step.houseDoorPosition, 0.3f));

    ResourceStorage& tank = Saved().ExtinguishingRunningProperties.ExtinguisherStock;
    // While the house burns, taking 30 leaves the stock at capacity. The same call after the last
    // fire is out really takes 30, so the refill ends together with the step.
    tank.ChangeStock(-30);
    EXPECT_EQ(tank.Stock(), tank.Capacity());
    for (const auto& source : FireZoneNamed("CottageHouse").FireSources) PutOut(*source);
    tank.ChangeStock(-30);
    EXPECT_EQ(tank.Stock(), tank.Capacity() - 30);
    EXPECT_EQ(Index(), Garden);
}

TEST_F(Tutorial, TheDriveStepKeepsTheGarageShopAndEndsOnAnyChangeOfBody) {
    ResumeAt(DriveCar, [](auto& save) { save.ExtinguishingCarProperties.BuyTransport(); });
    const auto& step = System<DriveCarTutorialState>();
    EXPECT_EQ(step.garageImprovementsSystem, &System<GarageImprovementsSystem>());
    EXPECT_TRUE(step.garageZone->IsEnabled());

    // The index moves on within this call, but the zone stays enabled until the next frame has
    // run, so the order of these checks matters.
    GameView::Controls().ChangeCurrentControl(CurrentControl::Car_Player);
    EXPECT_EQ(Index(), DriveCar + 1);
    EXPECT_TRUE(step.garageZone->IsEnabled());
    RunFrames(1);
    EXPECT_FALSE(step.garageZone->IsEnabled());
}

TEST_F(Tutorial, TheStairsAreShownOnlyOnTheFirstVisit) {
    StartAfterTutorial();
    // The search includes inactive objects here, to find the hint whatever its state. After the
    // restart the plain search finds nothing, so a hint that is merely inactive passes too.
    const Ref<SkyscraperTutorialState> hint = TheScene().Find<SkyscraperTutorialState>(Search::IncludeInactive);
    ASSERT_TRUE(hint);
    RunningPlayer& runner = *GameView::Controls().RunningPlayer;
    hint->OnTriggerEnter(runner.Object());
    EXPECT_TRUE(hint->stairsPointer->IsActive());
    EXPECT_TRUE(runner.IsInBuilding);
    hint->OnTriggerExit(runner.Object());
    EXPECT_FALSE(runner.IsInBuilding);

    Restart();
    AwaitGame();
    EXPECT_EQ(TheScene().Find<SkyscraperTutorialState>(), nullptr);
}

TEST_F(Tutorial, TheMissionStepWaitsForItsTwoButtonsInOrder) {
    StartAfterTutorial();
    SceneObject& holder = TheScene().Create("Missions");
    auto& step = Tornel::AddSystem<GetFirstMissionRewardTutorialState>(holder);
    // The step's references are filled in by hand, and this has to happen before BeginState.
    step.missionsPointer = holder.AddChild("Pointer");
    step.getRewardPointer = holder.AddChild("Pointer");
    step.openMissionsButton = holder.AddChild("Open").Add<Button>();
    step.getRewardButton = holder.AddChild("Take").Add<Button>();
    int completions = 0;
    step.OnStateComplete.Add([&] { ++completions; });

    step.BeginState();
    // The reward button comes too early here and must count for nothing. After the missions button
    // it completes the step, and a second click must not complete it again.
    step.getRewardButton->OnClick.Raise();
    step.openMissionsButton->OnClick.Raise();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(step.missionsPointer->IsActive());
    step.getRewardButton->OnClick.Raise();
    step.getRewardButton->OnClick.Raise();
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Cinder
