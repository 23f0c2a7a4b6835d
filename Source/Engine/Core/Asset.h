#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace Cinder {

/// A wrong asset. Its message is one line: the file, the place in it and what was expected.
struct AssetError : std::runtime_error {
    AssetError(std::string_view file, std::string_view place, std::string_view expected);
};

/// One value of a JSON asset (comments are allowed). It knows where it stands, so every read that finds something
/// else than it asked for throws an AssetError that points there.
class AssetValue {
public:
    /// Parses a text; `file` is the name that errors give.
    static AssetValue Parse(std::string_view text, std::string file);

    /// A member that must be there.
    AssetValue operator[](std::string_view name) const;
    std::optional<AssetValue> Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name).has_value(); }

    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, AssetValue>> Members() const;
    std::vector<AssetValue> Items() const;

    /// The items of an array member that may be left out.
    std::vector<AssetValue> ItemsOf(std::string_view name) const;

    /// Refuses an object with any other member, which catches a misspelt optional one.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsArray() const;

    /// T is bool, int, float, std::string, Vec2, Vec3, Vec4 (arrays of numbers) or Curve (an array of [time, value]).
    template <class T>
    T As() const;

    /// A member that may be left out.
    template <class T>
    T Get(std::string_view name, T fallback) const {
        const auto member = Find(name);
        return member ? member->As<T>() : fallback;
    }

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const AssetValue& item : Items()) list.push_back(item.As<T>());
        return list;
    }

    /// A number within min..max.
    template <class T>
    T Within(T min, T max) const {
        const T value = As<T>();
        if (value < min || value > max) FailRange(min, max);
        return value;
    }

    /// The choice whose name this text is.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (Is(name)) return choice;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        Fail("one of " + names);
    }

    /// `expected` completes the sentence "expected ...".
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Document;

    AssetValue(std::shared_ptr<const Document> source, const void* json, std::string where);
    bool Is(std::string_view text) const;
    [[noreturn]] void FailRange(double min, double max) const;

    std::shared_ptr<const Document> document;
    const void* node;
    std::string place;
};

template <>
bool AssetValue::As<bool>() const;
template <>
int AssetValue::As<int>() const;
template <>
float AssetValue::As<float>() const;
template <>
std::string AssetValue::As<std::string>() const;
template <>
Vec2 AssetValue::As<Vec2>() const;
template <>
Vec3 AssetValue::As<Vec3>() const;
template <>
Vec4 AssetValue::As<Vec4>() const;
template <>
Curve AssetValue::As<Curve>() const;

/// The asset folder, which lies beside the program. Names are relative to it, such as "Design/Economy.json".
namespace Assets {

std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
std::string ReadText(std::string_view name);
AssetValue Load(std::string_view name);

/// The names of the files with this extension (".json") in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
}  // namespace Cinder
