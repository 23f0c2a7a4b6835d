#pragma once

#include <optional>
#include <string_view>

#include "Engine/Math/Math.h"

/// The named colours of "Palette.json", in sRGB. A name may end in a shade: "leaf+1" is a step lighter and warmer
/// than "leaf", "leaf-2" two steps darker and cooler.
namespace Cinder::Palette {

std::optional<Color> Find(std::string_view name);

/// Throws AssetError for an unknown name.
Color Get(std::string_view name);

struct ShadedName {
    std::string_view Base;
    int Steps = 0;
};

ShadedName SplitShade(std::string_view name);
Color Shade(Color color, int steps);

}  // namespace Cinder::Palette
