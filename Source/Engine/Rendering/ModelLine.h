#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// The words of one line of a model file. Each is taken once, so that whatever is left over can be refused.
/// It points into the file's text.
class ModelLine {
public:
    struct Option {
        std::string_view Name;
        std::string_view Value;
    };

    ModelLine(std::string_view fileName, int lineNumber, std::string_view text);

    int Number() const { return number; }
    size_t Indent() const { return indent; }
    bool IsSpent() const { return words.empty(); }

    /// The next word; `expected` says what it is for.
    std::string_view Take(std::string_view expected);
    bool TakeFlag(std::string_view name);

    /// The value of `name=value`. The position `@value` goes by the name "@".
    std::optional<std::string_view> TakeOption(std::string_view name);

    /// The first option that has one of the names; with no names, the first of all.
    std::optional<Option> TakeFirstOf(std::initializer_list<std::string_view> names = {});

    /// A list with commas, of the length of V; where `oneForAll`, a single number does too. V is float, Vec2 or Vec3.
    template <class V>
    V Read(std::string_view list, bool oneForAll = false) const {
        if constexpr (std::is_same_v<V, float>) {
            return ReadNumbers(list, 1, oneForAll).x;
        } else {
            return V(ReadNumbers(list, V::length(), oneForAll));
        }
    }

    int ReadInteger(std::string_view text, int min, int max) const;

    template <class V>
    V Take(std::string_view name, V fallback) {
        const auto value = TakeOption(name);
        return value ? Read<V>(*value) : fallback;
    }

    int TakeInteger(std::string_view name, int fallback, int min, int max);

    void RefuseLeftovers() const;
    [[noreturn]] void Fail(std::string_view expected) const;
    [[noreturn]] void Fail(std::string_view expected, std::string_view found) const;

    static std::vector<std::string_view> Split(std::string_view text, char separator);

private:
    Vec3 ReadNumbers(std::string_view list, int count, bool oneForAll) const;

    std::string_view file;
    int number;
    size_t indent;
    std::vector<std::string_view> words;
};

}  // namespace Cinder
