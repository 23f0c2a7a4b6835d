#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Math.h"

namespace Cinder {

/// Where the game lies in a window. Shapes from 9:21 to 3:4 fill it; any other gets bars.
struct ScreenLayout {
    explicit ScreenLayout(glm::ivec2 windowPixels);

    /// From a point of the window, in shares of its size from the top left.
    Vec2 ToCanvas(Vec2 windowShare) const;

    glm::ivec2 WindowSize;

    /// The game's rectangle, in pixels from the bottom left.
    glm::ivec2 Origin;
    glm::ivec2 Size;

    Vec2 CanvasSize;
};

/// Reads "540x960". None for any other form, or for a side outside 64..8192.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

}  // namespace Cinder
