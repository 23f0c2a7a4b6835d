/*
 * Builds saves whose numbers are zero, negative or huge and checks that the shipped game starts
 * and plays on them without an error.
 */
#include <regex>

#include "Content/GameScene.h"
#include "Scripts/Components/Player.h"
#include "Scripts/GameTest.h"
#include "Services/ReadyAds.h"
#include "Tornel/Data/RecordJson.h"

namespace Cinder {
namespace {

/// A save with a crowd of helpers and every vehicle, whose numbers, the ids apart, are all `number`.
std::string SaveOfOnly(const std::string& number, bool tutorialIsOver) {
    Tornel::PlayerData save;
    for (ExtinguishingEquipment* equipment : save.GetAllExtinguishingProperties()) equipment->Initializate();
    save.ExtinguishingCarProperties.BuyTransport();
    if (tutorialIsOver) save.TutorialData.CompleteTutorial();

    const std::string helper = Tornel::RecordWriter::ToJson(HelperProperties());
    // One helper and 200 more go in at the head of the list. No comma follows the last one, so the
    // result is valid only if the save's own list is empty.
    std::string helpers = "helpersProperties\":[" + helper;
    for (int i = 0; i < 200; ++i) helpers += "," + helper;

    std::string text = Tornel::RecordWriter::ToJson(save);
    text = std::regex_replace(text, std::regex(R"(helpersProperties":\[)"), helpers);
    // The group is written $01 because the number follows directly: with 1e30, $1 would be read as
    // group 11. "Count":12 becomes "Count":1e30, while names that begin with Key keep their
    // number.
    text = std::regex_replace(text, std::regex(R"(("(?!Key)[^"]+":)\d+)"), "$01" + number);
    return std::regex_replace(text, std::regex(R"(IDs":\[)"), "$&" + number);
}

using ExtremeSaveTest = GameTest;

TEST_F(ExtremeSaveTest, TheShippedGameStartsAndPlaysOnWhateverTheNumbersAre) {
    settings.Scenes = {[] {
        AddBareAdsManager();
        BuildGameScene();
    }};
    for (const char* number : {"0", "-7", "1e30"}) {
        for (const bool tutorialIsOver : {false, true}) {
            const std::string text = SaveOfOnly(number, tutorialIsOver);
            // Makes sure that the replacements left valid JSON.
            ASSERT_TRUE(Tornel::JsonNode::ParseObject(text));
            SCOPED_TRACE(fmt::format("{} {}", number, tutorialIsOver));

            Restart();
            Preferences().SetString("saveKey", text);
            RunFrames(1);
            Input().SetJoystickOffcet({60, 60});
            RunSeconds(2);
            EXPECT_GT(Saved().HelpersData.HelpersCount(), 0);
            // A single coordinate that is infinite or not a number makes the length so too.
            EXPECT_TRUE(std::isfinite(glm::length(Controls().CurrentPlayer()->Position())));
            EXPECT_EQ(Errors::Count(), 0);
        }
    }
}

}  // namespace
}  // namespace Cinder
