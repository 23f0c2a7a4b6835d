/*
 * Reads the size and the slicing border of an SVG asset from its text and turns it into pixels at
 * a given scale. The constructor checks both numbers, so Draw can divide by the width. The source
 * is kept, and each Draw renders it anew.
 */
#include "Engine/UI/SvgPicture.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "Engine/Core/Asset.h"

namespace Cinder {
namespace {

/// The value of the first attribute of that name, to read numbers from; empty when there is none.
std::istringstream Attribute(const std::string& source, const std::string& name) {
    const size_t found = source.find(name + "=\"");
    if (found == std::string::npos) return {};
    const size_t start = found + name.size() + 2;
    return std::istringstream(source.substr(start, source.find('"', start) - start));
}

}  // namespace

SvgPicture::SvgPicture(std::string file) : name(std::move(file)), source(Assets::ReadText(name)) {
    Vec2 corner;
    if (!(Attribute(source, "viewBox") >> corner.x >> corner.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0) {
        throw AssetError(name, "<svg>", "a viewBox of four numbers");
    }
    // Without the attribute the stream is empty and `slice` stays 0.
    Attribute(source, "data-slice") >> slice;
    // Two borders must leave something to stretch: a picture of 64 by 32 may have a slice of 15
    // but not of 16.
    if (slice < 0 || 2 * slice >= std::min(size.x, size.y)) {
        throw AssetError(name, "<svg>", "a data-slice of less than half the picture");
    }
}

Bitmap SvgPicture::Draw(float scale) const {
    const int width = std::max(1, RoundToEven(size.x * scale));
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    // A height of 0 lets the library derive it from the width. It leaves the stream open, hence
    // the close below.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(stream, width, 0),
                                                                       SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw AssetError(name, "<svg>", "a picture that can be drawn");

    // The library rounds its size up, which can add an empty row or column.
    const int height = std::max(1, RoundToEven(size.y * static_cast<float>(width) / size.x));
    // At a scale of 0.5, a picture of 64 by 32 gives 32 by 16, and a 17th row would be cut off.
    Bitmap bitmap(std::min(width, surface->w), std::min(height, surface->h));
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows are copied one by one because the surface's pitch may be longer than a row of
        // pixels.
        const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), from, bitmap.Width * sizeof(Rgba));
    }
    return bitmap;
}

}  // namespace Cinder
