/*
 * Turns the text of the phrase file into rows of upper-case phrases. The header gives each column
 * its language, and each cell of a later line takes the language of the column at its position.
 * Lines and cells are views into the text until ToUpper copies them, so the text must stay alive
 * throughout ParseText.
 */
#include "Localization/LocalizationPhrasesParser.h"

#include <fmt/core.h>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Errors.h"
#include "Localization/UnicodeText.h"

namespace Cinder::LocalizationPhrasesParser {
namespace {

// Filipino counts as a second English, which the first column always wins over.
constexpr std::pair<std::string_view, Language> languagesPairs[] = {
    {"EN", Language::English}, {"RU", Language::Russian},    {"PT", Language::Portuguese}, {"TR", Language::Turkish},
    {"PH", Language::English}, {"MY", Language::Indonesian}, {"VN", Language::Vietnamese}, {"TH", Language::Thai},
};

// Yields one piece more than there are separators, empty ones included. Even an empty text gives
// one piece, which is why callers may use front() unchecked.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

/// Takes the file as any editor saves it: with a byte-order mark or without, with either kind of line end.
std::vector<std::string_view> Lines(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::vector<std::string_view> lines = Split(text, '\n');
    for (std::string_view& line : lines) {
        // Left in place, the carriage return would stick to the last cell, and in the header it
        // would make the last code unknown.
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

Language LanguageOfColumn(std::string_view code) {
    for (const auto& [known, language] : languagesPairs) {
        if (known == code) return language;
    }
    throw KeyNotFoundError(fmt::format("a language code in place of \"{}\" in line 1", code));
}

}  // namespace

std::vector<LocalizationPhrase> Parse(std::string_view filePath) {
    // Read and parsed in one expression, so a temporary text lives until the phrases have been
    // copied out of it.
    return ParseText(Assets::ReadText(filePath));
}

std::vector<LocalizationPhrase> ParseText(std::string_view text) {
    const std::vector<std::string_view> lines = Lines(text);
    std::vector<Language> columns;
    for (const std::string_view code : Split(lines.front(), SplitSymbol)) columns.push_back(LanguageOfColumn(code));

    std::vector<LocalizationPhrase> phrases;
    for (size_t row = 1; row < lines.size(); ++row) {
        // A line end at the close of the file leaves an empty last line, which is no phrase.
        if (lines[row].empty()) continue;
        const std::vector<std::string_view> cells = Split(lines[row], SplitSymbol);
        // Without this check columns[i] would run past its end below. Shorter rows are fine: their
        // missing languages simply get no LocalPhrase.
        if (cells.size() > columns.size()) {
            throw std::out_of_range(fmt::format("at most {} cells in line {}", columns.size(), row + 1));
        }
        LocalizationPhrase& phrase = phrases.emplace_back();
        phrase.PhraseEN = UnicodeText::ToUpper(cells.front());
        for (size_t i = 0; i < cells.size(); ++i) {
            // Each cell follows the rules of its own language, whereas the key above follows the
            // English ones.
            phrase.LocalPhrases.push_back({columns[i], UnicodeText::ToUpper(cells[i], columns[i])});
        }
    }
    return phrases;
}

}  // namespace Cinder::LocalizationPhrasesParser
