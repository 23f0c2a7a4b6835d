/*
 * Looks up translations by their English wording, in a small phrase table made here and in the
 * shipped one. The fixture sets the language, restarts the game and then installs a table parsed
 * from text, which the lookups and the labels read through one shared instance. The last test
 * feeds the parser thousands of mutated files, each of which must be refused or give a table that
 * still translates.
 */
#include <gmock/gmock.h>

#include "Engine/Core/Asset.h"
#include "Engine/UI/Label.h"
#include "Localization/LocalizationPhrasesParser.h"
#include "Localization/LocateTextComponent.h"
#include "Localization/TextAutoLocalizationSystem.h"
#include "Scripts/GameTest.h"
#include "Support/TextMutator.h"

namespace Cinder {
namespace {

using LocalizationHandler::GetLocalStringFromENString;
using LocalizationPhrasesParser::ParseText;

// Mixes what a real file may hold: a byte order mark, both kinds of line end, an empty line, rows
// with fewer cells than the header, a translation that is only a no-break space, and a row without
// English.
const std::string phraseFile =
    "\xEF\xBB\xBF"
    "EN\tRU\tTR\tPH\r\n"
    "Helpers\tпомощники\tyardımcılar\tmga katulong\r\n"
    "fire 1\tпожар 1\titfaiye 1\n"
    "\n"
    "Ready?\tготов?\n"
    "Wait\t\xC2\xA0\n"
    "\tпусто\n";

class LocalizationTest : public GameTest {
protected:
    // The table goes in after the restart, since a freshly started game has none and a lookup then
    // throws.
    void UseLanguage(const std::string& code, const std::string& file = phraseFile) {
        settings.Language = code;
        Restart();
        UsePhrases(file);
    }

    static void UsePhrases(const std::string& file) {
        auto table = std::make_shared<LocalizationData>();
        table->SetPhrases(ParseText(file));
        *LocalizationData::Instance = table;
    }
};

TEST_F(LocalizationTest, TranslatesByTheEnglishWording) {
    // The lookup ignores case, outer spaces, repeated inner spaces and punctuation at the end,
    // which is put back: "  Helpers: " finds "Helpers" and gives "ПОМОЩНИКИ:". A wording without a
    // usable translation comes back in capitals, as does "wait" with its blank cell. Capitals
    // follow the language, so a Turkish i becomes İ.
    const struct {
        const char *Language, *Text, *Result;
    } cases[] = {
        {"ru", "  Helpers: ", "ПОМОЩНИКИ:"},
        {"ru", "helpers?!", "ПОМОЩНИКИ?!"},
        {"ru", "fire  1", "ПОЖАР 1"},
        {"ru", " große   straße\n", "GROSSE  STRASSE"},
        {"ru", "ready", "READY"},
        {"ru", "wait", "WAIT"},
        {"ru", "?", "?"},
        {"tr", "fire 1", "İTFAİYE 1"},
        {"tr", "helpers", "YARDIMCILAR"},
        {"tr", "wait", "WAIT"},
        {"en", "helpers", "HELPERS"},
        {"fil", "helpers", "HELPERS"},
    };
    for (const auto& [language, text, result] : cases) {
        UseLanguage(language);
        EXPECT_EQ(GetLocalStringFromENString(text), result) << language << ' ' << text;
    }
}

TEST_F(LocalizationTest, AWrongFileOrAMissingTableIsAnError) {
    EXPECT_THROW(GetLocalStringFromENString("helpers"), NullReferenceError);
    // A header may only name known languages.
    EXPECT_THROW(ParseText("EN\tDE\n"), KeyNotFoundError);
    EXPECT_THAT([] { ParseText("EN\tRU\na\tb\na\tb\tc\n"); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("line 3")));
}

TEST_F(LocalizationTest, HiddenLabelsAreTranslatedAtStartAndLaterOnesAsTheyAreMade) {
    const auto addLabel = []() -> Label& { return TheScene().Create("Label").Add<Label>("helpers"); };
    UseLanguage("ru");
    Ref<Label> hidden;
    // The label is made and hidden before the system is added, so the system has to find inactive
    // labels as well.
    StartGame([&] {
        hidden = addLabel();
        hidden->Object().SetActive(false);
        AddSystem<TextAutoLocalizationSystem>();
    });
    EXPECT_EQ(hidden->Text(), "ПОМОЩНИКИ");

    Label& late = addLabel();
    // A label made after the start is translated through this component, once a frame has run.
    late.Object().Add<LocateTextComponent>();
    RunFrames(1);
    EXPECT_EQ(late.Text(), "ПОМОЩНИКИ");
}

TEST_F(LocalizationTest, EveryShippedPhraseHasEveryLanguage) {
    for (const auto& phrase :
         LocalizationData::Read(Assets::Load(LocalizationData::AssetName))->LocalizationPhrases()) {
        const auto isFilled = [](const LocalPhrase& local) { return !local.Phrase.empty(); };
        // Counts the filled wordings and not the entries, so an empty cell fails just as a missing
        // one does.
        EXPECT_EQ(std::ranges::count_if(phrase.LocalPhrases, isFilled), 8) << phrase.PhraseEN;
    }
}

TEST_F(LocalizationTest, AMutatedFileIsRefusedOrTranslatesWithoutFailing) {
    UseLanguage("tr");
    // The pieces include separators, broken UTF-8 and a letter that grows to two when capitalised.
    // The zero character needs a string with a length, as a plain literal would end before it.
    TextMutator mutator(3, {"\t", "\n", "\r", "\xFF", "\xE0\xA4", "?", std::string(1, '\0'), "\t\t\t\t", "ß"});
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        try {
            UsePhrases(mutator.Mutate(phraseFile));
        } catch (const std::out_of_range&) {
            // Only this kind of error counts as a refusal; a different one ends the test as a
            // failure.
            continue;
        }
        ++accepted;
        for (const LocalizationPhrase& phrase : (*LocalizationData::Instance)->LocalizationPhrases()) {
            // The added mark keeps the text from being empty even where a mutation left an empty
            // English wording, so an empty result is always wrong.
            ASSERT_THAT(GetLocalStringFromENString(phrase.PhraseEN + "!"), testing::Not(testing::IsEmpty()));
        }
    }
    // Guards against a parser that refuses nearly everything, which would leave the lookups
    // untested.
    EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace Cinder
