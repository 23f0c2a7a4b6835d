#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// A colour in four bytes: red, green, blue, alpha.
using Rgba = glm::u8vec4;

inline Rgba ToRgba(Color color) {
    return {glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f};
}

/// A picture in memory, its top row first, alpha not premultiplied.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {})
        : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    Rgba At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    /// Throws std::runtime_error if the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace Cinder
