/*
 * Fits the game's rectangle into a window by bounding each side by the other, centres it, and maps
 * window points to canvas units.
 */
#include "Platform/ScreenLayout.h"

#include <algorithm>
#include <sstream>

#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {
constexpr double narrowestShape = 9.0 / 21;
constexpr double widestShape = 3.0 / 4;
constexpr int shortestSide = 64;
constexpr int longestSide = 8192;
}  // namespace

ScreenLayout::ScreenLayout(glm::ivec2 windowPixels) : WindowSize(glm::max(windowPixels, 1)) {
    // A 1920x1080 window allows a width of 1080 * 3/4 = 810, so Size is 810x1080 and Origin (555,
    // 0).
    Size = glm::min(WindowSize, {RoundToEven(WindowSize.y * widestShape), RoundToEven(WindowSize.x / narrowestShape)});
    Origin = (WindowSize - Size) / 2;

    const Vec2 unitsPerPixel = ReferenceCanvasSize / Vec2(Size);
    CanvasSize = glm::max(Vec2(Size) * std::max(unitsPerPixel.x, unitsPerPixel.y), ReferenceCanvasSize);
}

Vec2 ScreenLayout::ToCanvas(Vec2 windowShare) const {
    // Flips y, as shares run from the top and Origin from the bottom. Points in the bars land
    // outside the canvas.
    const Vec2 pixel = Vec2(windowShare.x, 1 - windowShare.y) * Vec2(WindowSize);
    return (pixel - Vec2(Origin)) / Vec2(Size) * CanvasSize;
}

std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
    std::istringstream stream(text);
    glm::ivec2 size;
    // Requiring the end rejects trailing characters, as in "540x960p".
    const bool wellFormed = stream >> size.x && stream.get() == 'x' && stream >> size.y && stream.eof();
    if (!wellFormed || size != glm::clamp(size, shortestSide, longestSide)) return std::nullopt;
    return size;
}

}  // namespace Cinder
