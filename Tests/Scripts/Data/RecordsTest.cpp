/*
 * Checks the saved and shared game records without a town: money, stocks, equipment, helpers,
 * boosters, zones, progress, controls and dates. Many tests attach Watch to events, run operations
 * and compare the text from Heard, which fixes the order and the numbers of the raises and also
 * shows when nothing was raised. Heard empties the text, so each comparison covers what happened
 * since the last one. Watch has to come after any preparation that should not be heard.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/SerializableDate.h"
#include "Scripts/Data/UnlockZoneArgs.h"
#include "Support/SceneTest.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class RecordsTest : public SceneTest {
protected:
    /// Notes each raise as the name and the numbers that it passes.
    template <class... Args>
    void Watch(Event<Args...>& event, const std::string& name) {
        // The name is captured by value because the listener outlives this call, while the text it
        // writes to belongs to the fixture.
        event.Add([this, name](Args... args) {
            heard += (heard.empty() ? "" : " ") + name;
            (Note(args), ...);
        });
    }

    // Reads and clears in one step, so that a second call without new raises gives an empty
    // string.
    std::string Heard() { return std::exchange(heard, {}); }

    Tornel::PlayerData saved;
    Tornel::GameData shared;

private:
    template <class T>
    void Note([[maybe_unused]] const T& argument) {
        // Arguments such as zones, boosters and enum values add nothing to the text. A bool is
        // arithmetic and appears as true or false.
        if constexpr (std::is_arithmetic_v<T>) heard += fmt::format("({})", argument);
    }

    std::string heard;
};

TEST_F(RecordsTest, TheWalletMultipliesByTheBoosterPaysWhatItHasAndStopsAtItsTop) {
    Wallet& wallet = saved.Wallet;
    Watch(wallet.OnMoneyAdd, "add");
    Watch(wallet.OnMoneyTake, "take");
    Watch(wallet.OnMoneyChanged, "now");
    // The booster is activated after this call and still counts, so the wallet has to see later
    // changes of this data.
    wallet.SetGameBoostersData(shared.GameBoostersData);

    // NaN needs a case of its own: it is neither above nor below zero, so a plain comparison can
    // let it through.
    for (const float nothing : {0.0f, -5.0f, std::nanf("")}) wallet.AddMoney(nothing);
    EXPECT_FALSE(wallet.TryMakePurchase(151));
    EXPECT_FALSE(wallet.TryMakePurchase(std::nanf("")));
    EXPECT_EQ(Heard(), "");

    shared.GameBoostersData.ActivateBooster({.GameBoosterID = GameBoosterID::Money_Rewards, .Multiplier = 2});
    // With 150 in the wallet, 100.25 * 2 = 200.5 brings the whole-number balance to 350, and a
    // price of 350.5 can still be paid. Taking 10 from the empty wallet reports the 10 asked for
    // while the balance stays at 0.
    wallet.AddMoney(100.25f);
    EXPECT_TRUE(wallet.TryMakePurchase(350.5f));
    wallet.TakeMoney(10);
    EXPECT_EQ(Heard(), "add(200.5) now(350) take(350.5) now(0) take(10) now(0)");

    // Doubled to 6e9, the sum is far beyond an int, so the balance has to be limited before it is
    // converted.
    wallet.AddMoney(3e9f);
    EXPECT_EQ(wallet.Money(), std::numeric_limits<int>::max());
}

TEST_F(RecordsTest, AStockRaisesItsThresholdEvents) {
    using enum ResourceStorageState;
    // The operation is a plain function pointer, so the lambdas in the table cannot capture
    // anything and get the tank as their argument.
    struct Case {
        float Before;
        void (*Operation)(ResourceStorage&);
        std::string_view Events;
    };
    // The default capacity is 100. A change limited to the present value still raises change, as
    // in 0 - 1 or 100 + 5, but full is not repeated for a tank that was full. The low event
    // includes exactly ten percent, and 0.02 is near enough to empty to raise end. When the
    // capacity shrinks, the stock is cut and reported before the capacity.
    const Case cases[] = {
        {0, [](auto& tank) { tank.ChangeStock(-1); }, "change(0) end low"},
        {11, [](auto& tank) { tank.ChangeStock(-1); }, "change(10) low"},
        {99, [](auto& tank) { tank.ChangeStock(5); }, "change(100) up(100) full"},
        {100, [](auto& tank) { tank.ChangeStock(5); }, "change(100) up(100)"},
        {50, [](auto& tank) { tank.SetStock(0.02f); }, "change(0.02) end low"},
        {80, [](auto& tank) { tank.SetCapacity(50); }, "change(50) full capacity(50)"},
        {80, [](auto& tank) { tank.SetCapacity(200); }, "capacity(200)"},
        {80, [](auto& tank) { tank.SetCapacity(-1); }, "change(0) end capacity(-1)"},
        {80,
         [](auto& tank) {
             // Entering the endless state fills the tank, which gives change, up and full before
             // state. The repeated state and the withdrawal of 10 raise nothing, so the last state
             // comes from the return to the default.
             tank.ChangeState(Endless);
             tank.ChangeState(Endless);
             tank.ChangeStock(-10);
             tank.ChangeState(Default);
         },
         "change(100) up(100) full state state"},
    };
    for (const auto& [before, operation, events] : cases) {
        ResourceStorage tank;
        // Done before the watchers are attached, so that filling the tank is not part of the
        // expected text.
        tank.SetStock(before);
        Watch(tank.OnStockChange, "change");
        Watch(tank.OnStockIncrease, "up");
        Watch(tank.OnStockEnd, "end");
        Watch(tank.OnStockFull, "full");
        Watch(tank.OnTenPercentsLeft, "low");
        Watch(tank.OnCapacityChange, "capacity");
        Watch(tank.OnStateChange, "state");
        operation(tank);
        EXPECT_EQ(Heard(), events);
        // Holds for 0.02 too: the end event may come slightly above zero, but the query must agree
        // with the stock itself.
        EXPECT_EQ(tank.StockIsEnd(), tank.Stock() == 0);
    }
}

TEST_F(RecordsTest, ImprovementsRaiseEachBodysLevelAtItsOwnCounts) {
    const auto countsAtLevelUps = [](ExtinguishingEquipment& equipment) {
        std::vector<int> counts;
        equipment.Initializate();
        // Notes the total count at the moment of each level-up, so the listener depends on the
        // count being updated before the event is raised.
        equipment.OnImproveLevelChange.Add([&] { counts.push_back(equipment.CommonImprovementCount()); });
        for (int count = 1; count <= 40; ++count) equipment.ExtinguisherCapacity().SetImprovesCount(count);
        // Levels begin at 1, so four level-ups end at level 5.
        EXPECT_EQ(equipment.ImprovementLevel(), std::ssize(counts) + 1);
        return counts;
    };
    EXPECT_THAT(countsAtLevelUps(saved.ExtinguishingRunningProperties), ElementsAre(6, 15, 21, 30));
    EXPECT_THAT(countsAtLevelUps(saved.ExtinguishingCarProperties), ElementsAre(15, 30));
    EXPECT_THROW(saved.GetExtinguishingTransport(CurrentControl::Running_Player), std::exception);
}

TEST_F(RecordsTest, CharacteristicsDriveTheTankTheMaskAndTheJets) {
    const struct {
        CurrentControl Control;
        float Tank, Reach, Cone, ConeAtStrengthOne;
    } bodies[] = {
        {CurrentControl::Running_Player, 100, 2.514f, 14, 2},
        {CurrentControl::Car_Player, 200, 3.946f, 22, 2},
        {CurrentControl::Helicopter_Player, 2000, 6.802f, 10, 10},
    };
    for (const auto& body : bodies) {
        ExtinguishingEquipment& equipment = saved.GetExtinguishingProperties(body.Control);
        auto& jet = scene.Create("Jet").Add<ParticleEffect>("Jet");
        equipment.Initializate();
        // The jets are handed over after the characteristics are set up and must take on the
        // current strength at once. Later changes of strength then reach them without another
        // call, as the cone shows below.
        equipment.SetExtinguisherParticles({jet});
        EXPECT_NEAR(equipment.ExtinguishingDistance(), body.Reach, 2e-3f);
        EXPECT_EQ(jet.ConeAngle, body.Cone);

        // At strength 1 speed, lifetime and emission are the same for every body in the table. The
        // helicopter's cone stays at 10, while the runner's and the car's narrow to 2.
        equipment.ExtinguisherStrength().SetCurrentValue(1);
        EXPECT_EQ(jet.ConeAngle, body.ConeAtStrengthOne);
        EXPECT_TRUE(IsNear({jet.StartSpeed, jet.StartLifetime, jet.EmissionRate}, {4, 0.562f, 18}, 1e-3f));

        equipment.ExtinguisherCapacity().SetCurrentValue(5000);
        EXPECT_EQ(equipment.ExtinguisherStock.Capacity(), 5000);
        // More capacity does not fill the tank: the stock stays at the amount from before, for
        // example 100 of 5000 for the runner.
        EXPECT_EQ(equipment.ExtinguisherStock.Stock(), body.Tank);
    }
    saved.ExtinguishingRunningProperties.GetCharacteristic(CharacteristicID::Player_Protect_Mask).SetCurrentValue(250);
    EXPECT_EQ(saved.ExtinguishingRunningProperties.ProtectMaskStock->Capacity(), 250);
}

TEST_F(RecordsTest, AHelperGainsALevelAndStrengthAtEveryThirdImprovement) {
    const Template<Helper> body("Helper", [](SceneObject& root) -> Helper& {
        auto& helper = root.Add<Helper>();
        helper.Extinguishers = {root.Add<ParticleEffect>("Jet")};
        // The helper is built disabled, since the test needs the body and its record but not its
        // behaviour.
        helper.SetEnabled(false);
        return helper;
    });
    HelperProperties& record = saved.HelpersData.AddHelper(body.Spawn({.Position = Vec3(4, 0, 2)}));
    std::vector<float> strengths;
    for (int i = 0; i < 4; ++i) {
        record.Improve();
        strengths.push_back(record.ExtinguishingStrength());
    }
    // Strength is noted after each improvement: the first two leave it at 3.5, the third lifts it
    // to 7.4 together with the level, and the fourth changes nothing more.
    EXPECT_THAT(strengths, testing::Pointwise(testing::FloatEq(), {3.5f, 3.5f, 7.4f, 7.4f}));
    EXPECT_EQ(record.HelperLevel(), 2);
    EXPECT_EQ(saved.HelpersData.ImprovesCount(), 4);

    // Held separately because ReplaceHelper points the record at the new body, and the old one
    // must be seen to be destroyed.
    const Ref<Helper> old = record.Helper;
    record.ReplaceHelper(body);
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_TRUE(IsNear(record.Helper->Position(), {4, 0, 2}));
    // The link has to work both ways: the new body must know the record that owns it, and it takes
    // over the old position.
    EXPECT_EQ(record.Helper->AttachedHelperProperties, &record);
    EXPECT_FLOAT_EQ(record.ExtinguishingStrength(), 8.7f);
}

TEST_F(RecordsTest, ABoosterReplacesTheActiveOneOfItsKind) {
    GameBoostersData& boosters = shared.GameBoostersData;
    std::vector<int> durations;
    boosters.OnBoosterActivate.Add([&](const GameBooster& booster) { durations.push_back(booster.Duration); });
    // Deactivations are noted as negative durations, so one list shows both kinds of event in
    // their order.
    boosters.OnBoosterDeactivate.Add([&](const GameBooster& booster) { durations.push_back(-booster.Duration); });

    // Nothing is active yet, so this must leave no entry. The second activation below ends the
    // first, giving -10 before 20.
    boosters.DeactivateBooster(GameBoosterID::Player_Speed);
    boosters.ActivateBooster({GameBoosterID::Player_Speed, 10});
    boosters.ActivateBooster({GameBoosterID::Player_Speed, 20});
    EXPECT_THAT(durations, ElementsAre(10, -10, 20));
    EXPECT_EQ(boosters.TryGetAcitveBooster(GameBoosterID::Player_Speed)->Duration, 20);
    EXPECT_EQ(boosters.TryGetAcitveBooster(GameBoosterID::Money_Rewards), nullptr);
}

TEST_F(RecordsTest, WhatChangesNothingRaisesNothing) {
    UnlockableZoneComponent zone;
    FireZone fireZone;
    Watch(saved.UnlockedZonesData.OnZoneIDAdd, "unlock");
    Watch(saved.LiquidatedZonesData.OnZoneIDAdd, "liquidate");
    Watch(saved.TutorialData.OnTutorialComplete, "tutorial");
    Watch(saved.GameSettings.OnMusicChange, "music");
    Watch(saved.ExtinguishingCarProperties.OnTransportBought, "car");
    Watch(shared.ExtinguishingProgress.OnExtinguishingBegin, "spray");
    Watch(shared.ExtinguishingProgress.OnActiveFireZoneAdd, "active");
    // Reserving is not unlocking: the first AddZone below still raises its event.
    saved.UnlockedZonesData.ReserveZone(zone.ZoneID);

    // The same calls run twice. The first round changes each record and raises one event apiece,
    // while the second finds everything already done and must stay silent.
    for (const char* expected : {"unlock(0) liquidate(0) tutorial music(false) car spray active", ""}) {
        saved.UnlockedZonesData.AddZone(zone, {});
        saved.LiquidatedZonesData.AddZone(fireZone);
        saved.TutorialData.CompleteTutorial();
        saved.GameSettings.SetMusicEnable(false);
        saved.ExtinguishingCarProperties.BuyTransport();
        shared.ExtinguishingProgress.SetExtinguishingActive(true);
        shared.ExtinguishingProgress.AddActiveFireZone(fireZone);
        EXPECT_EQ(Heard(), expected);
    }
    EXPECT_EQ(saved.UnlockedZonesData.UnlockedZonesCount(), 1);
}

TEST_F(RecordsTest, TheRegistryListsTheLatestZoneFirstAndDropsItSilently) {
    ExtinguishingProgress& registry = shared.ExtinguishingProgress;
    FireZone yard;
    FireZone roof;
    roof.AdditionalControls = {CurrentControl::Helicopter_Player};
    Watch(registry.OnActiveFireZoneRemove, "removed");

    registry.AddUnlockedFireZone(yard);
    registry.AddUnlockedFireZone(roof);
    registry.AddActiveFireZone(roof);
    // The later zone comes first although the yard was added before it.
    EXPECT_EQ(registry.UnlockedFireZones().front(), &roof);
    EXPECT_TRUE(registry.CurrentZoneCanBeExtinguishedWithControl(CurrentControl::Helicopter_Player));

    // Removing the zone from the unlocked list also takes it off the active list, without raising
    // the remove event. The helicopter then has no current zone to work on.
    registry.RemoveUnlockedFireZone(roof);
    EXPECT_TRUE(registry.ActiveFireZones().empty());
    EXPECT_FALSE(registry.CurrentZoneCanBeExtinguishedWithControl(CurrentControl::Helicopter_Player));
    EXPECT_EQ(Heard(), "");
}

TEST_F(RecordsTest, ProgressIsClampedAndCompleteJustShortOfOne) {
    ActualZoneExtinguishingProgress& progress = saved.ActualZoneExtinguishingProgress;
    Watch(progress.OnProgressChange, "at");
    Watch(progress.OnComplete, "complete");
    // 0.9989 is not complete, -2 is held at 0, 0.999 completes, and 0.4 more is held at 1.
    // Complete is raised again by that last step, so a listener must cope with more than one call.
    for (const float step : {0.9989f, -2.0f, 0.999f, 0.4f}) progress.AddProgress(step);
    EXPECT_EQ(Heard(), "at(0.9989) at(0) at(0.999) complete at(1) complete");
}

TEST_F(RecordsTest, AControlChangeTellsTheNewControlAndThenTheOld) {
    using enum CurrentControl;
    PlayerControlsData controls;
    std::vector<CurrentControl> told;
    // The optional is dereferenced without a check, which works because the first change of
    // control raises nothing here.
    controls.OnControlChangeLast.AddListener(this, [&](std::optional<CurrentControl> old) { told.push_back(*old); });
    // Even a listener with a number as late as 1000 is called before those of the other event.
    controls.OnControlChange.AddListener(
        this, [&](CurrentControl control) { told.push_back(control); }, 1000);
    controls.ChangeCurrentControl(Running_Player);
    EXPECT_FALSE(controls.LastControl());
    controls.ChangeCurrentControl(Car_Player);
    EXPECT_THAT(told, ElementsAre(Car_Player, Running_Player));

    FireCar car;
    RunningPlayer runner;
    EXPECT_FALSE(controls.CurrentPlayer());
    controls.SetPlayer(Car_Player, car);
    EXPECT_EQ(controls.CurrentPlayer(), &car);
    // A runner stored under the car's control gives no current player, and the car set before does
    // not come back either.
    controls.SetPlayer(Car_Player, runner);
    EXPECT_FALSE(controls.CurrentPlayer());
}

TEST(SerializableDateTest, ComparesSubtractsAndCounts) {
    // The 900 milliseconds are dropped. The text runs from seconds up to the year.
    const auto date = SerializableDate::FromDateTime(MakeDateTime(2024y / 1 / 2, 3h + 4min + 5s + 900ms));
    EXPECT_EQ(date.ToString(), "5.4.3.2.1.2024");
    EXPECT_EQ(date.YMD().ToString(), "0.0.0.2.1.2024");
    EXPECT_TRUE(date.YMD() < date);
    EXPECT_TRUE(date != SerializableDate::FromDateTime(date.ToDateTime() + 1s));
    // The result has no time of day, so 18:00 is lost, and the step back from 1 March meets the
    // leap day.
    EXPECT_EQ((SerializableDate{.Hour = 18, .Day = 1, .Month = 3, .Year = 2024} - 24h).ToString(), "0.0.0.29.2.2024");
    // The count takes 365 days a year and 30 a month: 2024 * 365 + 30 + 2 = 738,792 days, plus
    // 11,045 seconds for 03:04:05. The sum wraps into 32 bits, which gives -592,869,595.
    EXPECT_EQ(date.AllSeconds(), 63'831'639'845 - 15 * (int64_t{1} << 32));
    // A default date has no valid month or day, so it cannot be converted.
    EXPECT_THROW(SerializableDate().ToDateTime(), std::out_of_range);
}

}  // namespace
}  // namespace Cinder
