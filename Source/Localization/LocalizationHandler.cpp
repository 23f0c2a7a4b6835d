/*
 * Translates English wording through the shared phrase table. LocateTexts passes the text of each
 * label to GetLocalStringFromENString, which normalises it, finds its row, picks the cell for the
 * device's language and puts that in place of the English. The wording itself is the key, so a
 * changed label needs a matching row.
 */
#include "Localization/LocalizationHandler.h"

#include <algorithm>
#include <ranges>

#include "Engine/UI/Label.h"
#include "Localization/LocalizationData.h"
#include "Localization/UnicodeText.h"
#include "Platform/Platform.h"

namespace Cinder::LocalizationHandler {
namespace {

constexpr std::string_view extraSymbols = ":?!\n\t";

// The first star reaches the static's value, the second the table behind the shared pointer.
const LocalizationData& Table() {
    if (!*LocalizationData::Instance) throw NullReferenceError("No phrase table is loaded");
    return **LocalizationData::Instance;
}

/// One pass from the left; what it puts in is not looked at again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

auto RemoveExtraSymbols(std::string_view text) {
    return text | std::views::filter([](char symbol) { return extraSymbols.find(symbol) == std::string_view::npos; });
}

const LocalizationPhrase* GetLocalizationPhrase(std::string_view text) {
    for (const LocalizationPhrase& phrase : Table().LocalizationPhrases()) {
        // Both sides drop the extra symbols, so the text "PLAY!" finds the row "PLAY". The first
        // matching row wins.
        if (std::ranges::equal(RemoveExtraSymbols(phrase.PhraseEN), RemoveExtraSymbols(text))) return &phrase;
    }
    return nullptr;
}

const LocalPhrase& GetLocalPhrase(const LocalizationPhrase& phrase) {
    const auto local = std::ranges::find(phrase.LocalPhrases, SystemLanguage(), &LocalPhrase::Language);
    // A language without a cell in this row gets the first one, which is the English. The parser
    // gives each row at least one cell.
    return local != phrase.LocalPhrases.end() ? *local : phrase.LocalPhrases.at(0);
}

}  // namespace

Language SystemLanguage() {
    return LanguageOfCode(Platform::DeviceLanguage());
}

std::string GetLocalStringFromENString(std::string_view text) {
    // Upper-cased by the same English rules as the parser's PhraseEN, so case makes no difference
    // to the lookup.
    std::string normalized = ReplaceAll(UnicodeText::ToUpper(UnicodeText::Trim(text)), "  ", " ");
    const LocalizationPhrase* phrase = GetLocalizationPhrase(normalized);
    if (phrase == nullptr) return normalized;
    const std::string& translation = GetLocalPhrase(*phrase).Phrase;
    // A blank cell keeps the English wording instead of blanking the label.
    if (UnicodeText::Trim(translation).empty()) return normalized;
    // Replaces only the phrase within the text, so "PLAY!" keeps its exclamation mark.
    return ReplaceAll(std::move(normalized), phrase->PhraseEN, translation);
}

bool TryGetOverridedFont(std::string& font) {
    const auto& fonts = Table().OverridedTextFonts();
    const auto entry = std::ranges::find(fonts, SystemLanguage(), &OverridedTextFont::Language);
    if (entry == fonts.end()) return false;
    font = entry->FontAsset;
    return true;
}

void LocateTexts(const SceneObject& root) {
    std::string font;
    const bool overridesFont = TryGetOverridedFont(font);
    for (Label* label : root.FindAllBelow<Label>(Search::IncludeInactive)) {
        label->SetText(GetLocalStringFromENString(label->Text()));
        if (overridesFont) label->OverrideFace(font);
    }
}

}  // namespace Cinder::LocalizationHandler
