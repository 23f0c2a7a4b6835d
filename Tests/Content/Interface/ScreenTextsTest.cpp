#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "Content/LoadingScene.h"
#include "Content/ShippedGameTest.h"
#include "Engine/Core/Asset.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/TextLayout.h"
#include "Localization/LocalizationData.h"
#include "Localization/LocalizationHandler.h"
#include "Localization/UnicodeText.h"
#include "RateUsController.h"
#include "Scripts/Screens/CompleteZoneUIScreen.h"
#include "Scripts/Screens/DailyRewardUIScreen.h"
#include "Scripts/Screens/FortuneWheelScreen.h"
#include "Scripts/Screens/RewardedAdScreen.h"
#include "Scripts/Screens/SettingsUIScreen.h"
#include "Scripts/Tools/SC_FPSCounter.h"

namespace Cinder {
namespace {

constexpr const char* languageCodes[] = {"en", "ru", "pt", "tr", "fil", "id", "vi", "th"};

/// The words of a text, without the numbers, signs and punctuation that a screen adds around a phrase.
std::string WordsOf(std::string_view text) {
    constexpr std::string_view notWords = "0123456789:?!+-×/%.,() \n\t\xC2\xA0";
    std::string words;
    for (size_t at = 0; at < text.size();) {
        const size_t next = text.find_first_of(notWords, at);
        words += text.substr(at, next - at);
        if (next == std::string_view::npos) break;
        // The sign "×" and the no-break space take two bytes, of which the second is no word either.
        at = next + (static_cast<unsigned char>(text[next]) >= 0x80 ? 2 : 1);
    }
    return words;
}

/// What a label may say in the present language: any translation from the phrase file, or no words at all.
std::set<std::string> ShowableWords() {
    std::set<std::string> showable{""};
    for (const LocalizationPhrase& phrase : (*LocalizationData::Instance)->LocalizationPhrases()) {
        showable.insert(WordsOf(LocalizationHandler::GetLocalStringFromENString(phrase.PhraseEN)));
    }
    return showable;
}

/// A label whose text has to shrink further than this for its translation is too small to read beside the others.
constexpr float leastShareOfSize = 0.66f;

class ScreenTextsTest : public ShippedGameTest, public testing::WithParamInterface<const char*> {
protected:
    /// Looks at every label of the scene, shown or not, as the screens now fill them.
    void ExpectEveryLabelTranslatedAndRoomy(std::string_view moment) {
        const std::set<std::string> showable = ShowableWords();
        for (const Label* label : TheScene().Root().FindAllBelow<Label>(Search::IncludeInactive)) {
            // The frame-rate overlay of a development build speaks to its developers.
            if (label->Object().FindAbove<SC_FPSCounter>() != nullptr) continue;
            const std::string words = WordsOf(label->Text());
            const std::string where = fmt::format("{}, {}: \"{}\" on {} in {}", GetParam(), moment, label->Text(),
                                                  label->Object().Name, label->Object().Parent()->Name);
            EXPECT_TRUE(showable.contains(words)) << where << " is no phrase in this language";
            if (!words.empty()) {
                EXPECT_GE(label->Lines().TextSize, leastShareOfSize * label->Size) << where;
            }
        }
    }
};

TEST(PhraseFileTest, EveryPhraseIsInEveryLanguage) {
    const std::string text = Assets::ReadText("Localization/Phrases.tsv");
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(std::string_view(text), '\n'))
        lines.emplace_back(line.begin(), line.end());
    const auto cellsOf = [](std::string_view line) {
        std::vector<std::string_view> cells;
        for (const auto cell : std::views::split(line, '\t')) cells.emplace_back(cell.begin(), cell.end());
        return cells;
    };

    const size_t languages = cellsOf(lines.front()).size();
    EXPECT_EQ(languages, 8U);
    for (size_t row = 1; row < lines.size(); ++row) {
        if (lines[row].empty()) continue;
        const std::vector<std::string_view> cells = cellsOf(lines[row]);
        EXPECT_EQ(cells.size(), languages) << "line " << row + 1;
        for (const std::string_view cell : cells) {
            EXPECT_FALSE(UnicodeText::Trim(cell).empty()) << "line " << row + 1 << ": " << lines[row];
        }
    }
}

TEST(PhraseFileTest, EveryHouseAdTipIsAPhrase) {
    const std::string phrases = Assets::ReadText("Localization/Phrases.tsv");
    for (const AssetValue& tip : Assets::Load("Design/SafetyTips.json").Items()) {
        const std::string text = tip["text"].As<std::string>();
        EXPECT_NE(phrases.find("\n" + UnicodeText::ToUpper(text) + "\t"), std::string::npos) << text;
    }
}

TEST_P(ScreenTextsTest, EveryLabelShowsAPhraseOfThePlayersLanguageWithRoomForIt) {
    settings.Language = GetParam();
    StartAfterTutorial([](Tornel::PlayerData& save) { save.Wallet.AddMoney(500); });
    ExpectEveryLabelTranslatedAndRoomy("at the start");

    const std::pair<GameZoneID, std::string_view> shops[] = {{GameZoneID::Player_Improvements_Zone, "in a shop"},
                                                             {GameZoneID::Garage_Zone, "in the garage"},
                                                             {GameZoneID::Helpers_Zone, "with the helpers"}};
    for (const auto& [shop, moment] : shops) {
        PutBodyIn(shop);
        ExpectEveryLabelTranslatedAndRoomy(moment);
    }
    PutBodyIn(GameZoneID::Monument_Zone);

    TheScene().Find<CompleteZoneUIScreen>()->ShowPanel();
    RunSeconds(3);
    ExpectEveryLabelTranslatedAndRoomy("with the zone-complete panel");
}

TEST_P(ScreenTextsTest, TheLoadingSceneShowsPhrasesOfThePlayersLanguageWithRoomForThem) {
    settings.Language = GetParam();
    settings.Scenes = {BuildLoadingScene, [] {}};
    Restart();
    RunFrames(2);
    ExpectEveryLabelTranslatedAndRoomy("on the loading scene");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenTextsTest, testing::ValuesIn(languageCodes));

}  // namespace
}  // namespace Cinder
