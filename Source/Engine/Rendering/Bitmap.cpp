/*
 * Writes a bitmap to a PNG file through an SDL surface that borrows the pixels, so freeing the
 * surface leaves them alone.
 */
#include "Engine/Rendering/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace Cinder {

void Bitmap::SavePng(const std::string& path) const {
    constexpr int pixelSize = sizeof(Rgba);
    // SDL only reads the pixels, but has no surface of constant ones.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(Pixels.data()), Width, Height, 8 * pixelSize,
                                           Width * pixelSize, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // The null test must come first. SDL_image reports through SDL's own error text, so one
    // message serves both failures.
    if (surface == nullptr || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace Cinder
