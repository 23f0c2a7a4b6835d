/*
 * Drives missions and single conditions through the saved statistics and improvements, then reads
 * back progress, results and preference keys. A mission takes its counting base at Initialize, so
 * the order of counting and initialising decides what each test expects. Restarts and fresh
 * condition objects show what is kept outside the objects themselves.
 */
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Missions/Mission.h"
#include "Scripts/Missions/MissionConditions.h"
#include "Scripts/TinyTownTest.h"

namespace Cinder {
namespace {

class Missions : public TinyTownTest {
protected:
    /// Put out two fires from the engine and save one more person, to open the market.
    void MakeMission() {
        // Replaces any mission from before a restart, so progress seen afterwards can't come from
        // the old object.
        mission.emplace().uniqueMissionID = "first";
        auto fires = std::make_unique<ExtinguishFewFireSourcesSpecificCondition>();
        fires->conditionName = "two car fires";
        fires->targetFireSourcesCount = 2;
        fires->extinguishingType = ExtinguishingType::Car;
        mission->missionConditions.push_back(std::move(fires));
        mission->missionConditions.emplace_back(std::make_unique<SavePeoplesCondition>())->conditionName = "people";
        auto result = std::make_unique<UnlockZoneResult>();
        result->unlockableZone = market;
        mission->missionResults.push_back(std::move(result));
    }

    static void CountFire(ExtinguishingType by) {
        Saved().StatisticsInfo.IncreaseExtinguishedFireSourcesCount(ExtinguishingArgs{by});
    }

    std::optional<Mission> mission;
};

TEST_F(Missions, ProgressCountsFromTheStartSurvivesARestartAndPaysOnce) {
    StartTown();
    // This person is saved before Initialize and must not count towards the mission.
    Saved().StatisticsInfo.IncreaseSavedPeople();
    MakeMission();
    mission->Initialize(true, {});
    CountFire(ExtinguishingType::Car);
    CountFire(ExtinguishingType::Player);
    // One of two car fires gives 0.5 and no new person gives 0, so the mean is 0.25. The fire put
    // out on foot adds nothing.
    EXPECT_FLOAT_EQ(mission->GetCompleteProgress(), 0.25f);
    EXPECT_FALSE(mission->TryReceiveResult());
    // The key carries the condition's name with its spaces turned into underscores.
    EXPECT_TRUE(Preferences().HasKey("MissionConditionBase_two_car_fires"));

    RestartGame();
    MakeMission();
    mission->Initialize(true, {});
    int receipts = 0;
    mission->OnResultReceive.Add([&] { ++receipts; });
    Saved().StatisticsInfo.IncreaseSavedPeople();
    // The kept 0.5 for fires and a full 1 for people average 0.75.
    EXPECT_FLOAT_EQ(mission->GetCompleteProgress(), 0.75f);
    CountFire(ExtinguishingType::Car);
    // A third car fire goes past the target of two, and still there is one receipt.
    CountFire(ExtinguishingType::Car);
    EXPECT_TRUE(mission->TryReceiveResult());
    EXPECT_EQ(receipts, 1);
    EXPECT_EQ(Preferences().GetInt("Mission_first"), 1);
    EXPECT_TRUE(RunUntil([this] { return market->Unlocked; }));

    mission->ClearSave();
    EXPECT_FALSE(mission->ResultIsReceive());
    EXPECT_FALSE(Preferences().HasKey("MissionConditionBase_people"));
}

TEST_F(Missions, AnAbsoluteCounterTakesWhatIsThereAndAnImprovementIsRemembered) {
    StartTown();
    Saved().StatisticsInfo.IncreaseExtinguishedZonesCount();
    ExtinguishFewZonesCondition zones;
    // With an absolute counter, the zone counted before Initialize is enough.
    zones.absoluteCounter = true;
    zones.Initialize({});
    EXPECT_TRUE(zones.ConditionComplete());

    ImproveCharacterCondition improve;
    improve.conditionName = "improve";
    improve.Initialize({});
    Saved().ExtinguishingCarProperties.ExtinguisherCapacity().SetImprovesCount(1);
    // Improving the engine doesn't satisfy the condition, while the same step for the firefighter
    // does.
    EXPECT_FALSE(improve.ConditionComplete());
    Saved().ExtinguishingRunningProperties.ExtinguisherCapacity().SetImprovesCount(1);

    // A new object with the same name is complete straight after Initialize.
    ImproveCharacterCondition again;
    again.conditionName = "improve";
    again.Initialize({});
    EXPECT_TRUE(again.ConditionComplete());
    again.targetImprovePlayer = CurrentControl::Helicopter_Player;
    // The helicopter as target makes the query throw instead of answering false.
    EXPECT_THROW(again.ConditionIsAvailable({}), KeyNotFoundError);
}

}  // namespace
}  // namespace Cinder
