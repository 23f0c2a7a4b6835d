/*
 * Lays a text out in a box of the bitmap's size and paints it in up to three layers: shadow,
 * outline and fill. Each layer draws the shapes of all pieces afresh with its own thickness, and
 * Stamp blends them over what is there. The fill must come last, or the outline would cover it.
 */
#include "Engine/UI/TextBitmap.h"

#include "Engine/UI/TextLayout.h"

namespace Cinder {
namespace {

void Stamp(Bitmap& target, const Coverage& shape, Vec2 origin, Color color) {
    const glm::ivec2 corner = glm::round(origin - shape.Origin);
    // Clips the shape to the target. With `corner.x` at -3, drawing starts at x = 0 with column 3
    // of the shape.
    const glm::ivec2 first = glm::max(corner, 0);
    const glm::ivec2 end = glm::min(corner + shape.Size, {target.Width, target.Height});
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float alpha = color.a * shape.Pixels[(y - corner.y) * shape.Size.x + x - corner.x] / 255.0f;
            // Also keeps the division by `total` from being 0 / 0 on an empty pixel.
            if (alpha == 0) continue;
            const Color behind = Color(target.At(x, y)) / 255.0f;
            const float total = alpha + behind.a * (1 - alpha);
            target.At(x, y) = ToRgba({glm::mix(Vec3(behind), Vec3(color), alpha / total), total});
        }
    }
}

}  // namespace

Bitmap RenderText(std::string_view text, const Font& font, int width, int height) {
    constexpr float roomForAccents = 0.8f;
    const Vec2 size(width, height);
    TextLayout layout;
    layout.Arrange(text, font.Face,
                   {.Size = size, .TextSize = size.y * roomForAccents, .Outline = font.Outline, .Wraps = true});

    Bitmap bitmap(width, height);
    const auto drawLayer = [&](float spread, float drop, Color color) {
        // Taken from the layout and not from the size asked for, so that outline and shadow keep
        // their proportion to the text as arranged.
        const float em = layout.TextSize;
        for (const auto& piece : layout.Pieces) {
            const Coverage shape =
                piece.Run->Face->Draw(*piece.Run, static_cast<int>(em), (TextLayout::Fattening + spread) * em);
            // Piece positions count upwards from the centre and bitmap rows downwards from the
            // top, so y is subtracted, while a positive drop moves the layer down.
            Stamp(bitmap, shape, size * 0.5f + Vec2(piece.Position.x, drop * em - piece.Position.y), color);
        }
    };
    if (font.Shadow > 0) drawLayer(font.Outline, font.Shadow, font.OutlineColor);
    if (font.Outline > 0) drawLayer(font.Outline, 0, font.OutlineColor);
    drawLayer(0, 0, font.Fill);
    return bitmap;
}

}  // namespace Cinder
