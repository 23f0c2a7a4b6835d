/*
 * Finds colours by name in a table that is read from the palette file on first use and then kept.
 * Find splits a shade off the name, looks up the rest and shades the result; Get does the same but
 * throws where Find has nothing.
 */
#include "Engine/Rendering/Palette.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "Engine/Core/Asset.h"

namespace Cinder::Palette {
namespace {

constexpr std::string_view file = "Palette.json";
constexpr int mostSteps = 4;
constexpr Vec3 darkerStep{0.87f, 0.885f, 0.92f};
constexpr Vec3 lighterStep{0.2f, 0.19f, 0.13f};  // the share of the way to white

Color ReadColor(const AssetValue& value) {
    const auto text = value.As<std::string>();
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        value.Fail("a colour such as \"#8fcf5c\"");
    }
    // "#8fcf5c" gives 143, 207 and 92, so about 0.56, 0.81 and 0.36.
    return Color(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255) / 255.0f;
}

const auto& Colors() {
    static const auto colors = [] {
        std::map<std::string, Color, std::less<>> table;
        for (const auto& [name, value] : Assets::Load(file).Members()) table[name] = ReadColor(value);
        return table;
    }();
    return colors;
}

}  // namespace

std::optional<Color> Find(std::string_view name) {
    const auto [base, steps] = SplitShade(name);
    const auto found = Colors().find(base);
    if (found == Colors().end()) return std::nullopt;
    return Shade(found->second, steps);
}

Color Get(std::string_view name) {
    const auto color = Find(name);
    if (!color) throw AssetError(file, "", fmt::format("a colour \"{}\"", name));
    return *color;
}

// "leaf-2" gives "leaf" and -2, while "leaf+5" stays whole, being past mostSteps. The base points
// into the given name and lives no longer than its text.
ShadedName SplitShade(std::string_view name) {
    if (name.size() < 3) return {name};
    const char sign = name[name.size() - 2];
    const int steps = name.back() - '0';
    if ((sign != '+' && sign != '-') || steps < 1 || steps > mostSteps) return {name};
    return {name.substr(0, name.size() - 2), sign == '+' ? steps : -steps};
}

// A red of 0.5 goes to 0.6 and then 0.68 in two lighter steps, and to 0.435 in one darker step.
Color Shade(Color color, int steps) {
    Vec3 rgb(color);
    for (; steps < 0; ++steps) rgb *= darkerStep;
    for (; steps > 0; --steps) rgb += (1.0f - rgb) * lighterStep;
    return {rgb, color.a};
}

}  // namespace Cinder::Palette
