/*
 * Checks how a player's record is written, read back and repaired. Most tests start from the exact
 * text of a new player, change a piece of it, put it in the store under "saveKey" and compare what
 * a load gives, either as values or as the text written again. Beside that key the store holds
 * copies for recovery: the last text that loaded, the last one saved, and texts that could not be
 * read. Later tests follow which of these the game falls back on, and the last two feed randomly
 * damaged texts with fixed seeds.
 */
#include <gmock/gmock.h>

#include "Scripts/Data/SerializableDate.h"
#include "Scripts/GameTest.h"
#include "Support/LogCapture.h"
#include "Support/TextMutator.h"
#include "Tornel/Data/SaveExtension.h"

namespace Cinder::Tornel {
namespace {

using namespace std::literals;
using testing::HasSubstr;

// Compared character by character, so the order of members and list entries and the form of
// numbers are all part of the expectation. Other tests search it for fragments to replace, so a
// change here may also need one there.
const std::string newPlayer =
    R"({"Wallet":{"money":150},"ProgressInfo":{"progressLevel":1,"fireBaseLevel":1},)"
    R"("StatisticsInfo":{"savedPeopleCount":0,"improvesCount":0,"extinguishedZonesCount":0,)"
    R"("extinguishedFireSourcesCount":0},"TutorialData":{"tutorialCompleteness":false,"currentStateIndex":0},)"
    R"("UnlockedZonesData":{"unlockedZonesIDs":[]},)"
    R"("GameSettings":{"<VibrationEnable>BackingField":true,"<MusicEnable>BackingField":true},)"
    R"("UnlockMissionsData":{"chosenMissionsID":[]},)"
    R"("HelpersData":{"helpersProperties":[],"<ImprovesCount>BackingField":0},)"
    R"("ExtinguishingRunningProperties":{"<ImprovementLevel>BackingField":1,"<CommonImprovementCount>BackingField":0,)"
    R"("CharactericticsList":[{"Key":0,"Value":{"currentValue":100,"improvesCount":0,"CharacteristicID":0}},)"
    R"({"Key":3,"Value":{"currentValue":7,"improvesCount":0,"CharacteristicID":3}},)"
    R"({"Key":9,"Value":{"currentValue":200,"improvesCount":0,"CharacteristicID":9}},)"
    R"({"Key":6,"Value":{"currentValue":3,"improvesCount":0,"CharacteristicID":6}}]},)"
    R"("ExtinguishingCarProperties":{"<ImprovementLevel>BackingField":1,"<CommonImprovementCount>BackingField":0,)"
    R"("CharactericticsList":[{"Key":1,"Value":{"currentValue":200,"improvesCount":0,"CharacteristicID":1}},)"
    R"({"Key":4,"Value":{"currentValue":11,"improvesCount":0,"CharacteristicID":4}},)"
    R"({"Key":12,"Value":{"currentValue":45,"improvesCount":0,"CharacteristicID":12}}],)"
    R"("<IsBought>BackingField":false},)"
    R"("ExtinguishingHelicopterProperties":{"<ImprovementLevel>BackingField":1,)"
    R"("<CommonImprovementCount>BackingField":0,)"
    R"("CharactericticsList":[{"Key":14,"Value":{"currentValue":2000,"improvesCount":0,"CharacteristicID":14}},)"
    R"({"Key":13,"Value":{"currentValue":25,"improvesCount":0,"CharacteristicID":13}},)"
    R"({"Key":15,"Value":{"currentValue":50,"improvesCount":0,"CharacteristicID":15}}],)"
    R"("<IsBought>BackingField":false},"LiquidatedZonesData":{"liquidatedZonesIDs":[]},)"
    R"("ActualZoneExtinguishingProgress":{"currentProgress":0},)"
    R"("FreeGameBoostersStockData":{"freeBoosters":[{"Key":0,"Value":1},{"Key":5,"Value":1},{"Key":10,"Value":1},)"
    R"({"Key":15,"Value":1}]}})";

// Replaces the first occurrence only. If `from` is not in the text, std::string::replace throws
// std::out_of_range, so a fragment that has gone out of date fails its test instead of leaving the
// text unchanged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

/// Something in every list, and floats that no short decimal gives exactly.
std::string Veteran() {
    std::string text = newPlayer;
    // Where a fragment occurs more than once, the first is meant: the car is bought and the
    // helicopter is not. The lists are unsorted, and one mission is there twice, so a load that
    // sorted them or dropped the duplicate would show.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"("money":150)", R"("money":1234.5677)"},
             {R"("unlockedZonesIDs":[])", R"("unlockedZonesIDs":[53644431,-7,2])"},
             {R"("liquidatedZonesIDs":[])", R"("liquidatedZonesIDs":[4,1])"},
             {R"("chosenMissionsID":[])", R"("chosenMissionsID":["a \"b\"","пожар","пожар"])"},
             {R"("helpersProperties":[])", R"("helpersProperties":[{"improvesCount":4,"<HelperLevel>BackingField":2,)"
                                           R"("<ExtinguishingStrength>BackingField":7.4}])"},
             {R"("currentValue":7,"improvesCount":0)", R"("currentValue":9,"improvesCount":2)"},
             {R"("currentProgress":0)", R"("currentProgress":0.33333334)"},
             {R"("<IsBought>BackingField":false)", R"("<IsBought>BackingField":true)"},
             {R"("<MusicEnable>BackingField":true)", R"("<MusicEnable>BackingField":false)"},
         }) {
        text = Replaced(text, from, to);
    }
    return text;
}

// Fills in the starting characteristics that a new record lacks and must leave loaded ones alone;
// the comparisons with saved texts rely on both.
void InitialiseEquipment(PlayerData& save) {
    for (ExtinguishingEquipment* equipment : save.GetAllExtinguishingProperties()) equipment->Initializate();
}

class SaveTest : public GameTest {
protected:
    // Goes through the store as the game does, reading the text over a fresh record. It replaces
    // what stood under "saveKey", and an unreadable text is also set aside under a key of its own.
    static std::unique_ptr<PlayerData> Load(const std::string& text) {
        Preferences().SetString("saveKey", text);
        auto save = SaveExtension::Override("saveKey", std::make_unique<PlayerData>());
        InitialiseEquipment(*save);
        return save;
    }

    static std::string Resaved(const std::string& text) { return RecordWriter::ToJson(*Load(text)); }
};

TEST_F(SaveTest, ANewPlayersTextIsExactAndSurvivesARestart) {
    StartGame();
    // The first run writes a new player, the second one that was loaded from the first run's text;
    // both must give the same characters.
    for (int run = 0; run < 2; ++run) {
        InitialiseEquipment(Saved());
        // With the key gone, a match can come only from what SaveGame writes now.
        Preferences().DeleteKey("saveKey");
        Bootstrap::SaveGame();
        EXPECT_EQ(Preferences().GetString("saveKey"), newPlayer);
        RestartGame();
    }
}

TEST_F(SaveTest, ALoadedRecordKeepsEverythingAndItsLaterChangesReachTheText) {
    EXPECT_EQ(Resaved(Veteran()), Veteran());

    const auto save = Load(Veteran());
    // Has to refer into the record itself: if it were a copy, the text below would still say 9.
    Characteristic& strength = save->ExtinguishingRunningProperties.ExtinguisherStrength();
    EXPECT_EQ(strength.CurrentValue(), 9);
    strength.SetCurrentValue(10);
    strength.SetImprovesCount(3);
    EXPECT_THAT(RecordWriter::ToJson(*save), HasSubstr(R"("currentValue":10,"improvesCount":3,"CharacteristicID":3)"));
}

TEST_F(SaveTest, ADamagedMemberIsMendedAndTheRestIsKept) {
    struct Case {
        std::string_view Sound;
        std::string_view Damaged;
        // Left out where the damaged member goes back to its sound value.
        std::string_view Mended = Sound;
    };
    const std::string_view speed = R"({"Key":6,"Value":{"currentValue":3,"improvesCount":0,"CharacteristicID":6}})";
    // The repair differs by member. Money of the wrong type goes back to 150, but -5 becomes 0 and
    // 1e300 the upper limit; an improvement level of 99 goes back to 1. From [9,null,"x",9,404]
    // the entries of the wrong type and the second 9 are dropped, leaving [9,404]. In the
    // equipment, characteristics with an unknown, foreign, missing or repeated key are ignored,
    // and the lost one with key 6 returns with its starting value.
    const Case cases[] = {
        {R"("Wallet":{"money":150},)", ""},
        {R"({"money":150})", "null"},
        {R"({"money":150})", "[150]"},
        {R"("money":150)", R"("money":"lots")"},
        {R"("money":150)", R"("money":-5)", R"("money":0)"},
        {R"("money":150)", R"("money":1e300)", R"("money":2147483600)"},
        {R"("fireBaseLevel":1)", R"("fireBaseLevel":-3)"},
        {R"("fireBaseLevel":1)", R"("fireBaseLevel":2.5)"},
        {R"("savedPeopleCount":0)", R"("savedPeopleCount":-1)"},
        {R"("savedPeopleCount":0)", R"("savedPeopleCount":99999999999)", R"("savedPeopleCount":1000000000)"},
        {R"("tutorialCompleteness":false)", R"("tutorialCompleteness":1,"unknown":{})"},
        {R"("currentProgress":0)", R"("currentProgress":7)", R"("currentProgress":1)"},
        {R"("unlockedZonesIDs":[])", R"("unlockedZonesIDs":[9,null,"x",9,404])", R"("unlockedZonesIDs":[9,404])"},
        {R"("liquidatedZonesIDs":[])", R"("liquidatedZonesIDs":3)"},
        {R"("helpersProperties":[])", R"("helpersProperties":[null,{"improvesCount":-2}])",
         R"("helpersProperties":[{"improvesCount":0,"<HelperLevel>BackingField":1,)"
         R"("<ExtinguishingStrength>BackingField":0}])"},
        {R"("<ImprovementLevel>BackingField":1)", R"("<ImprovementLevel>BackingField":99)"},
        {speed, R"({"Key":6,"Value":{"currentValue":0,"improvesCount":-4,"CharacteristicID":12}})"},
        {speed, R"({"Key":6,"Value":null})"},
        {speed, R"({"Key":77,"Value":{"currentValue":5}},{"Key":12,"Value":{"currentValue":5}})"},
        {speed, R"({"Value":{"currentValue":5}},{"Key":3,"Value":{"currentValue":5}})"},
        {R"("currentValue":3,)", R"("currentValue":1e30,)", R"("currentValue":300,)"},
        {R"({"Key":5,"Value":1})", R"({"Key":6,"Value":1},{"Key":5,"Value":-1})", R"({"Key":5,"Value":0})"},
    };
    // The 12 differs from a new player's 0, so a load that gave up on the whole text and began
    // afresh would fail in every case.
    const std::string base = Replaced(newPlayer, R"("extinguishedZonesCount":0)", R"("extinguishedZonesCount":12)");
    for (const auto& [sound, damaged, mended] : cases) {
        EXPECT_EQ(Resaved(Replaced(base, sound, damaged)), Replaced(base, sound, mended)) << damaged;
    }
}

TEST_F(SaveTest, AnUnreadableTextIsKeptAndPlayGoesOnFromTheLastThatLoaded) {
    // Well-formed JSON, but not an object, so it counts as unreadable. No earlier record exists to
    // fall back on, hence the new player's 150.
    Preferences().SetString("saveKey", "[1, 2]");
    StartGame();
    EXPECT_EQ(Saved().Wallet.Money(), 150);
    Saved().Wallet.AddMoney(850);
    Bootstrap::SaveGame();
    // This load is what makes the record with 1000 the one to return to.
    RestartGame();

    const std::string cutShort = newPlayer.substr(0, 200);
    Preferences().SetString("saveKey", cutShort);
    const LogCapture log;
    RestartGame();
    EXPECT_EQ(log.Count("cannot be read"), 1);
    EXPECT_EQ(Saved().Wallet.Money(), 1000);

    // Another restart and a save must neither set the same text aside a second time nor overwrite
    // the first one; the two texts keep separate keys.
    RestartGame();
    Bootstrap::SaveGame();
    EXPECT_EQ(Preferences().GetString("saveKey.unreadable"), "[1, 2]");
    EXPECT_EQ(Preferences().GetString("saveKey.unreadable2"), cutShort);
    EXPECT_FALSE(Preferences().HasKey("saveKey.unreadable3"));

    // Nesting this deep must be refused by the parser; following it by recursion could use up the
    // stack. The fresh record passed in holds 150, so the 1000 comes from the stored copy.
    EXPECT_EQ(Load(std::string(200'000, '['))->Wallet.Money(), 1000);
}

TEST_F(SaveTest, ASaveDamagedAtRestGoesOnFromTheLastOneWrittenWhole) {
    StartGame();
    Saved().Wallet.AddMoney(100);
    Bootstrap::SaveGame();
    RestartGame();
    // Holds 150 + 100 = 250. It is read now because the later restarts replace it with newer
    // records.
    const std::string loaded = Preferences().GetString("saveKey.lastLoaded");
    Saved().Wallet.AddMoney(600);
    Bootstrap::SaveGame();
    // A kill keeps only what has been committed, so a frame is run between the save and the kill.
    RunFrames(1);
    KillAndRestartGame();
    const std::string saved = Preferences().GetString("saveKey");
    ASSERT_EQ(Preferences().GetString("saveKey.lastSaved"), saved);

    const std::string cutShort = saved.substr(0, 200);
    // The stored text wins if it is whole, then the copy of the last save, both with 250 + 600 =
    // 850; with neither usable, the last loaded record gives 250.
    const struct {
        std::string_view Stored;
        std::optional<std::string_view> Copy;  // none in a store written before the copy was kept
        float Money;
    } cases[] = {
        {cutShort, saved, 850},
        {saved, cutShort, 850},
        {cutShort, cutShort, 250},
        {cutShort, std::nullopt, 250},
    };
    for (const auto& [stored, copy, money] : cases) {
        // Each restart may rewrite these keys, so all three are set anew for every case.
        Preferences().SetString("saveKey", std::string(stored));
        Preferences().SetString("saveKey.lastLoaded", loaded);
        if (copy) {
            Preferences().SetString("saveKey.lastSaved", std::string(*copy));
        } else {
            Preferences().DeleteKey("saveKey.lastSaved");
        }
        RestartGame();
        // The sizes tell the cases apart without printing whole records: 200 is a cut text and 4
        // stands for no copy.
        EXPECT_EQ(Saved().Wallet.Money(), money) << stored.size() << " " << copy.value_or("none").size();
    }
}

TEST_F(SaveTest, AnyMutatedSaveLoadsToASoundRecord) {
    // Hundreds of damaged texts would otherwise flood the output with messages about their repair.
    Log::SetThreshold(Log::Level::Off);
    TextMutator mutator(1, AwkwardJsonValues());
    int readable = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string text = mutator.Mutate(Veteran());
        SCOPED_TRACE(text);
        // Counts the texts that still parse as an object, since the rest are rejected early and
        // test none of the repairs.
        readable += JsonNode::ParseObject(text).has_value();
        // Keeps rejected texts from piling up in the store over the rounds.
        Preferences().DeleteKey("saveKey.unreadable");

        const auto save = Load(text);
        ASSERT_GE(save->Wallet.Money(), 0);
        ASSERT_GE(save->ProgressInfo.FireBaseLevel(), 1);
        ASSERT_LE(save->ActualZoneExtinguishingProgress.CurrentProgress(), 1);
        for (const ExtinguishingEquipment* equipment : save->GetAllExtinguishingProperties()) {
            // Rules out zero, infinity and NaN, and also values such as the mutator's 1e-40, which
            // is too small for a normal float.
            ASSERT_TRUE(std::isnormal(equipment->ExtinguishingDistance()));
            ASSERT_FALSE(equipment->ExtinguisherStock.StockIsEnd());
        }
        const std::string mended = RecordWriter::ToJson(*save);
        // One load must finish the repair: reading the mended text again may change nothing.
        ASSERT_EQ(Resaved(mended), mended);
    }
    EXPECT_GT(readable, 300) << "too few mutations got past the parser to test anything";
}

TEST_F(SaveTest, AStoredDateReadsBackAndADamagedOneIsAbsentOrValid) {
    // A leap day, so that changing the year alone makes the date impossible.
    const auto date = SerializableDate::FromDateTime(MakeDateTime(2024y / 2 / 29, 3h + 4min + 5s));
    SerializableDate::Store("date", date);
    const std::string text = Preferences().GetString("date");
    EXPECT_EQ(text, R"({"<Second>BackingField":5,"<Minute>BackingField":4,"<Hour>BackingField":3,)"
                    R"("<Day>BackingField":29,"<Month>BackingField":2,"<Year>BackingField":2024})");
    EXPECT_EQ(SerializableDate::Load("date"), date);

    // 2023 has no 29 February. The month 258 is 256 + 2 and would pass for February if it were cut
    // down to a byte before the check.
    for (const std::string& damaged : {""s, "{}"s, Replaced(text, "2024", "2023"), Replaced(text, ":2,", ":258,")}) {
        Preferences().SetString("date", damaged);
        EXPECT_FALSE(SerializableDate::Load("date")) << damaged;
    }

    TextMutator mutator(2, AwkwardJsonValues());
    for (int round = 0; round < 3000; ++round) {
        Preferences().SetString("date", mutator.Mutate(text));
        const auto loaded = SerializableDate::Load("date");
        // Being absent is a fair outcome for a damaged date; what does load must be a real one.
        // The way through DateTime and back shows this, because a day like 30 February would come
        // back as another date.
        if (!loaded) continue;
        ASSERT_EQ(SerializableDate::FromDateTime(loaded->ToDateTime()).ToString(), loaded->ToString());
    }

    // Storing no date removes the key rather than writing an empty value.
    SerializableDate::Store("date", std::nullopt);
    EXPECT_FALSE(Preferences().HasKey("date"));
}

}  // namespace
}  // namespace Cinder::Tornel
