#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Random.h"

namespace Cinder {

/// Damages texts at random, the same way for the same seed.
class TextMutator {
public:
    /// `tokens` are what it likes to put in: the awkward values and separators of the format at hand.
    TextMutator(uint64_t seed, std::vector<std::string> tokens) : random(seed), pieces(std::move(tokens)) {}

    std::string Mutate(std::string text) {
        for (int left = random.Int(1, 5); left > 0 && !text.empty(); --left) MutateOnce(text);
        return text;
    }

private:
    void MutateOnce(std::string& text) {
        const size_t at = Place(text);
        switch (random.Int(0, 12)) {
            case 0: text[at] = static_cast<char>(random.Int(0, 256)); break;
            case 1: text.erase(at, static_cast<size_t>(random.Int(1, 40))); break;
            case 2: text.insert(at, text.substr(Place(text), 60)); break;
            case 3: text.insert(at, random.Pick(pieces)); break;
            default: ReplaceNumber(text, at);
        }
    }

    /// This one keeps the syntax intact, so that the damage gets past a parser.
    void ReplaceNumber(std::string& text, size_t from) {
        constexpr std::string_view digits = "0123456789.";
        const size_t begin = text.find_first_of(digits, from);
        if (begin == std::string::npos) return;
        text.replace(begin, text.find_first_not_of(digits, begin) - begin, random.Pick(pieces));
    }

    size_t Place(const std::string& text) { return static_cast<size_t>(random.Int(0, static_cast<int>(text.size()))); }

    RandomStream random;
    std::vector<std::string> pieces;
};

inline std::vector<std::string> AwkwardJsonValues() {
    return {"0",    "-1",   "2",  "31", "0.5",      "1e-40",      "1e30",        "1e300", "-1e300",
            "null", "true", "[]", "{}", "\"text\"", "2147483647", "-2147483649", "[{}]",  "18446744073709551616"};
}

}  // namespace Cinder
