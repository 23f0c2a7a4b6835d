/*
 * Splits one row into words and hands them out by position or by option name, with errors that
 * give the file and line. Taking a word removes it, which lets RefuseLeftovers catch unknown and
 * repeated options. The words are views, so the file's text must outlive the line.
 */
#include "Engine/Rendering/ModelLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "Engine/Core/Asset.h"

namespace Cinder {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr float largestNumber = 1e5f;

// "@1,2,3" becomes the name "@" with the value "1,2,3"; other words split at their first equals
// sign.
std::optional<ModelLine::Option> AsOption(std::string_view word) {
    if (word.starts_with('@')) return {{word.substr(0, 1), word.substr(1)}};
    const size_t sign = word.find('=');
    if (sign == std::string_view::npos) return std::nullopt;
    return {{word.substr(0, sign), word.substr(sign + 1)}};
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "12px" and an empty value fail.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

// The indent counts characters, a tab as one. In a blank row it is npos, and in a row with only a
// comment it equals the shortened length, so the loop finds no words in either.
ModelLine::ModelLine(std::string_view fileName, int lineNumber, std::string_view text)
    : file(fileName), number(lineNumber), indent(text.find_first_not_of(blanks)) {
    text = text.substr(0, text.find('#'));
    for (size_t start = indent; start < text.size();) {
        const size_t end = text.find_first_of(blanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
}

std::string_view ModelLine::Take(std::string_view expected) {
    if (words.empty()) Fail(expected);
    const std::string_view word = words.front();
    // An option in front means the expected word is missing, so options that may precede it must
    // be taken earlier.
    if (AsOption(word)) Fail(expected, word);
    words.erase(words.begin());
    return word;
}

bool ModelLine::TakeFlag(std::string_view name) {
    return std::erase(words, name) > 0;
}

// Takes the first match only; a second of the same name stays behind for RefuseLeftovers.
std::optional<std::string_view> ModelLine::TakeOption(std::string_view name) {
    const auto option = TakeFirstOf({name});
    return option ? std::optional(option->Value) : std::nullopt;
}

std::optional<ModelLine::Option> ModelLine::TakeFirstOf(std::initializer_list<std::string_view> names) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto option = AsOption(*word);
        if (option && (names.size() == 0 || std::ranges::find(names, option->Name) != names.end())) {
            words.erase(word);
            return option;
        }
    }
    return std::nullopt;
}

int ModelLine::ReadInteger(std::string_view text, int min, int max) const {
    const auto value = Parse<int>(text);
    if (!value || *value < min || *value > max) Fail(fmt::format("a whole number from {} to {}", min, max), text);
    return *value;
}

int ModelLine::TakeInteger(std::string_view name, int fallback, int min, int max) {
    const auto value = TakeOption(name);
    return value ? ReadInteger(*value, min, max) : fallback;
}

void ModelLine::RefuseLeftovers() const {
    if (!words.empty()) Fail("an option of this kind of line, given once", words.front());
}

void ModelLine::Fail(std::string_view expected) const {
    throw AssetError(file, fmt::format("line {}", number), expected);
}

void ModelLine::Fail(std::string_view expected, std::string_view found) const {
    Fail(fmt::format("{}, not \"{}\"", expected, found));
}

std::vector<std::string_view> ModelLine::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The `<=` keeps an empty last piece: "a," gives two pieces and an empty text gives one, so a
    // stray comma is refused as a bad number.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

Vec3 ModelLine::ReadNumbers(std::string_view list, int count, bool oneForAll) const {
    const auto fail = [&] { Fail(count == 1 ? "a number" : fmt::format("{} numbers with commas", count), list); };
    const auto items = Split(list, ',');
    const bool single = oneForAll && items.size() == 1;
    if (!single && std::ssize(items) != count) fail();

    Vec3 numbers(0);
    for (int i = 0; i < count; ++i) {
        const auto value = Parse<float>(items[single ? 0 : i]);
        // Written as a negated `<=` so that NaN, which from_chars accepts, fails too.
        if (!value || !(std::abs(*value) <= largestNumber)) fail();
        numbers[i] = *value;
    }
    return numbers;
}

}  // namespace Cinder
