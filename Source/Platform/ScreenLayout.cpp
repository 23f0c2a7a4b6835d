#include "Platform/ScreenLayout.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {
constexpr double narrowestShape = 9.0 / 21;
constexpr double widestShape = 3.0 / 4;
}  // namespace

ScreenLayout::ScreenLayout(glm::ivec2 windowPixels) : WindowSize(glm::max(windowPixels, 1)) {
    Size = glm::min(WindowSize, {RoundToEven(WindowSize.y * widestShape), RoundToEven(WindowSize.x / narrowestShape)});
    Origin = (WindowSize - Size) / 2;

    const Vec2 unitsPerPixel = ReferenceCanvasSize / Vec2(Size);
    CanvasSize = glm::max(Vec2(Size) * std::max(unitsPerPixel.x, unitsPerPixel.y), ReferenceCanvasSize);
}

Vec2 ScreenLayout::ToCanvas(Vec2 windowShare) const {
    const Vec2 pixel = Vec2(windowShare.x, 1 - windowShare.y) * Vec2(WindowSize);
    return (pixel - Vec2(Origin)) / Vec2(Size) * CanvasSize;
}

}  // namespace Cinder
