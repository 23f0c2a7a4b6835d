#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Cinder {

/// Rows from the top, four bytes a pixel: red, green, blue and alpha.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

    Bitmap() = default;

    /// Transparent.
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height * 4) {}

    uint8_t* At(int x, int y) { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &Pixels[(static_cast<size_t>(y) * Width + x) * 4]; }
};

}  // namespace Cinder
