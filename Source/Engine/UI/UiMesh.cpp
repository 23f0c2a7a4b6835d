/*
 * Walks the scene objects under each showing canvas and writes their images and labels as textured
 * triangles. Style carries fading, greying and the press of a button down the tree; a Brush then
 * fixes where one element lies on the canvas and its colour, and a Patch pairs a rectangle of it
 * with texels. Everything ends in AddVertex, and the order of the calls is the order of drawing.
 * Texels come from the atlas, so the vertices are good only until it is next cleared.
 */
#include "Engine/UI/UiMesh.h"

#include <algorithm>
#include <array>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/FadeGroup.h"
#include "Engine/UI/TextLayout.h"

namespace Cinder {
namespace {

constexpr float faintestAlpha = 0.004f;
// Stands in for the length of a word when a label's density is chosen, so text above 100 units an
// em counts as a large picture.
constexpr float emsInAWord = 4;

float SmallerOf(Vec2 value) {
    return std::min(value.x, value.y);
}

}  // namespace

/// What an element takes over from those above it.
struct UiMesh::Style {
    float Alpha = 1;
    float Greyness = 0;

    // A pressed button is drawn at `position * Zoom + Shift`.
    float Zoom = 1;
    Vec2 Shift;
};

/// A rectangle in an element's space, and the texels at its corners.
struct UiMesh::Patch {
    Vec2 Min;
    Vec2 Max;
    Vec2 TexelAtMin;
    Vec2 TexelAtMax;

    static Patch Showing(const UiAtlas::Region& region, Vec2 min, Vec2 max) {
        // Element space has y up and the atlas has y down, so the minimum corner takes the texel
        // at the region's bottom left.
        return {min, max, region.Corner + Vec2(0, region.Size.y), region.Corner + Vec2(region.Size.x, 0)};
    }

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // The patch must have a size in both directions, or this divides by zero; Shows and AddFilled
    // turn away the others first.
    Vec2 TexelAt(Vec2 point) const { return glm::mix(TexelAtMin, TexelAtMax, (point - Min) / Size()); }

    /// The part that a horizontal or vertical fill shows.
    Patch FilledBy(const Image& image) const {
        const Vec2 share = image.Method == FillMethod::Vertical ? Vec2(1, image.Fill()) : Vec2(image.Fill(), 1);
        return {.Min = Min, .Max = Min + Size() * share};
    }
};

/// Where an element's space lies on the canvas, and the colour it is drawn in.
struct UiMesh::Brush {
    Brush(const Graphic& graphic, const Style& style)
        : Origin(Vec2(graphic.Position()) * style.Zoom + style.Shift),
          Right(Vec2(graphic.Object().Right()) * (graphic.Object().WorldScale().x * style.Zoom)),
          Up(Vec2(graphic.Object().Up()) * (graphic.Object().WorldScale().y * style.Zoom)),
          Tint(graphic.Tint * Color(1, 1, 1, style.Alpha)),
          Greyness(style.Greyness) {}

    Vec2 ToCanvas(Vec2 point) const { return Origin + Right * point.x + Up * point.y; }

    bool Shows(const Patch& area) const {
        const Vec2 center = ToCanvas(area.Center());
        // Half the size of the upright box around the element, which may be turned. On a canvas
        // 1920 wide, an element with its centre at 1950 and a reach of 50 still shows, while one
        // at 1980 does not.
        const Vec2 reach = (glm::abs(Right) * area.Size().x + glm::abs(Up) * area.Size().y) * 0.5f;
        return Tint.a >= faintestAlpha && SmallerOf(area.Size()) > 0 && SmallerOf(reach) > 0 &&
               SmallerOf(center + reach) > 0 && SmallerOf(Scene::Current().CanvasSize - center + reach) > 0;
    }

    Vec2 Origin;
    Vec2 Right;
    Vec2 Up;
    Color Tint;
    float Greyness;
};

void UiMesh::Build(float pixelsPerUnit) {
    // Pictures were drawn for the old density, so all of them are dropped when it changes.
    if (std::exchange(pixelDensity, pixelsPerUnit) != pixelsPerUnit) atlas.Clear();
    AddCanvases();
    if (atlas.IsFull()) {
        atlas.Clear();  // Only what is showing now comes back.
        // The first pass may have left pictures out, and its texels no longer hold, so the whole
        // list is made again. What finds no room even now is left out, and the atlas stays marked
        // as full, so the next Build clears it once more.
        AddCanvases();
    }
}

void UiMesh::AddCanvases() {
    vertices.clear();
    for (const Canvas* canvas : Canvas::Showing()) AddTree(canvas->Object(), {});
}

void UiMesh::AddTree(const SceneObject& object, Style style) {
    if (!object.IsActiveInScene()) return;
    if (const auto* group = object.Find<FadeGroup>()) style.Alpha *= Clamp01(group->Alpha);
    // Leaves out the children too, since a group can only lower the alpha it takes over.
    if (style.Alpha < faintestAlpha) return;

    if (const auto* button = object.Find<Button>()) {
        const float squeeze = button->PressScale();
        style.Shift += button->Rect().Center() * (style.Zoom * (1 - squeeze));
        style.Zoom *= squeeze;
        if (!button->Interactable) style.Greyness = 1;
    }
    // Image, label, children: each is drawn over the one before.
    if (const auto* image = object.Find<Image>(); image != nullptr && image->IsEnabled()) AddImage(*image, style);
    if (const auto* label = object.Find<Label>(); label != nullptr && label->IsEnabled()) AddLabel(*label, style);
    for (const auto& child : object.Children()) AddTree(*child, style);
}

void UiMesh::AddImage(const Image& image, const Style& style) {
    const Brush brush(image, style);
    Patch area{.Min = image.Rect().Min(), .Max = image.Rect().Max()};
    if (image.Fill() == 0 || !brush.Shows(area)) return;

    float scale = 1;
    if (image.Sprite) {
        const SvgPicture& picture = atlas.PictureOf(image.Sprite);
        if (picture.Slice() > 0) return AddSliced(image, brush, area);
        // Fits the picture inside the area without distorting it: 100 by 50 in an area of 300 by
        // 300 gets scale 3 and is drawn 300 by 150, in the middle.
        scale = SmallerOf(area.Size() / picture.Size());
        const Vec2 half = picture.Size() * (scale / 2);
        area = {.Min = area.Center() - half, .Max = area.Center() + half};
    }
    const Patch patch = Patch::Showing(atlas.Get(image.Sprite, scale * TexelsPerUnit(area.Size())), area.Min, area.Max);
    if (image.Method == FillMethod::Radial) return AddSector(brush, patch, image.Fill());
    AddFilled(brush, patch, patch.FilledBy(image));
}

void UiMesh::AddSliced(const Image& image, const Brush& brush, const Patch& area) {
    const SvgPicture& picture = atlas.PictureOf(image.Sprite);
    // In a small area the corners shrink so that they never overlap: a slice of 20 in an area of
    // 200 by 30 gives a border of 15 and a scale of 0.75.
    const float border = std::min(picture.Slice(), SmallerOf(area.Size()) / 2);
    const float scale = border / picture.Slice();

    // A partly filled bar is a shorter bar, and is cut only once its two ends meet.
    const Patch shown = area.FilledBy(image);
    // With that border of 15, a bar 200 wide and half full is laid out 100 wide with both ends
    // whole. At 5% it shows 10 units but is laid out 30 wide, its two ends, and AddFilled cuts it
    // at 10.
    const Patch whole = Patch::Showing(atlas.Get(image.Sprite, scale * TexelsPerUnit(picture.Size() * scale)), area.Min,
                                       glm::max(shown.Max, area.Min + 2 * border));
    // The y part is negative, as texels run downwards while the patch runs up, so the same sums
    // serve both axes.
    const Vec2 texelBorder = (whole.TexelAtMax - whole.TexelAtMin) * picture.Slice() / picture.Size();
    const std::array<Vec2, 4> lines{whole.Min, whole.Min + border, whole.Max - border, whole.Max};
    const std::array<Vec2, 4> texels{whole.TexelAtMin, whole.TexelAtMin + texelBorder, whole.TexelAtMax - texelBorder,
                                     whole.TexelAtMax};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto corner = [&](const auto& of, int step) { return Vec2(of[column + step].x, of[row + step].y); };
            AddFilled(brush, {corner(lines, 0), corner(lines, 1), corner(texels, 0), corner(texels, 1)}, shown);
        }
    }
}

void UiMesh::AddLabel(const Label& label, const Style& style) {
    const Brush base(label, style);
    const Patch area{.Min = label.Rect().Min(), .Max = label.Rect().Max()};
    if (label.Text().empty() || !base.Shows(area)) return;

    const TextLayout& layout = label.Lines();
    const float em = layout.TextSize;
    const int texelsPerEm = std::max(1, RoundToEven(em * TexelsPerUnit(Vec2(em * emsInAWord))));
    const float unitsPerTexel = em / static_cast<float>(texelsPerEm);
    // Draws every piece before the next layer begins, so the outline of one piece cannot cover the
    // fill of its neighbour.
    const auto addLayer = [&](float spread, float drop, Color color) {
        Brush brush = base;
        brush.Tint *= color;
        for (const auto& piece : layout.Pieces) {
            const UiAtlas::Region region = atlas.Get(*piece.Run, texelsPerEm, TextLayout::Fattening + spread);
            // The region's origin is measured from its top, so its lower edge lies Size.y -
            // Origin.y texels under the baseline. A picture 40 high with its origin at 28 starts
            // 12 texels below.
            const Vec2 min = area.Center() + piece.Position - Vec2(0, drop * em) -
                             Vec2(region.Origin.x, region.Size.y - region.Origin.y) * unitsPerTexel;
            AddPatch(brush, Patch::Showing(region, min, min + region.Size * unitsPerTexel));
        }
    };
    const Font& font = label.Font();
    // Back to front: the shadow is the outlined shape moved down, then comes the outline, then the
    // fill on top.
    if (font.Shadow > 0) addLayer(font.Outline, font.Shadow, font.OutlineColor);
    if (font.Outline > 0) addLayer(font.Outline, 0, font.OutlineColor);
    addLayer(0, 0, font.Fill);
}

void UiMesh::AddFilled(const Brush& brush, const Patch& patch, const Patch& shown) {
    const Vec2 max = glm::min(patch.Max, shown.Max);
    // The check must come before TexelAt, because the middle parts of a sliced picture have no
    // width or height when its borders meet.
    if (SmallerOf(max - patch.Min) > 0) AddPatch(brush, {patch.Min, max, patch.TexelAtMin, patch.TexelAt(max)});
}

void UiMesh::AddSector(const Brush& brush, const Patch& patch, float share) {
    if (patch.TexelAtMin == patch.TexelAtMax) return;
    const auto edgeAt = [&patch](float turns) {
        // Turns run clockwise from the top: 0 points up and 0.25 right. Dividing by the larger
        // part moves the point from the circle out to the edge of the rectangle, so an eighth of a
        // turn lands on the top right corner.
        const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
        return patch.Center() +
               patch.Size() * 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    constexpr int wedges = 8;  // none of which spans a corner
    // A share of 0.3 makes three wedges, the last one running only from 0.25 to 0.3.
    for (int i = 0; i < wedges && static_cast<float>(i) < share * wedges; ++i) {
        AddVertex(brush, patch, patch.Center());
        AddVertex(brush, patch, edgeAt(static_cast<float>(i) / wedges));
        AddVertex(brush, patch, edgeAt(std::min(static_cast<float>(i + 1) / wedges, share)));
    }
}

void UiMesh::AddPatch(const Brush& brush, const Patch& patch) {
    // Both texels are the same when the atlas had no room or the run has no ink, so nothing is
    // drawn.
    if (patch.TexelAtMin == patch.TexelAtMax) return;
    const Vec2 topLeft(patch.Min.x, patch.Max.y);
    const Vec2 bottomRight(patch.Max.x, patch.Min.y);
    for (const Vec2& point : {patch.Min, bottomRight, patch.Max, patch.Min, patch.Max, topLeft}) {
        AddVertex(brush, patch, point);
    }
}

void UiMesh::AddVertex(const Brush& brush, const Patch& patch, Vec2 point) {
    // The colour is multiplied by the alpha after clamping: (1, 0.5, 0) at 0.5 becomes (0.5, 0.25,
    // 0, 0.5).
    const float alpha = Clamp01(brush.Tint.a);
    vertices.push_back(
        {brush.ToCanvas(point), patch.TexelAt(point), Color(Vec3(brush.Tint) * alpha, alpha), brush.Greyness});
}

float UiMesh::TexelsPerUnit(Vec2 drawnSize) const {
    // In a small window two texels a pixel keep small pictures sharp wherever they stand between pixels.
    constexpr float smallPicture = 400;
    constexpr float sharpDensity = 1;
    if (std::max(drawnSize.x, drawnSize.y) > smallPicture) return pixelDensity;
    // Aims at one texel a unit, but stays between one and two texels a pixel: a density of 0.4
    // gives 0.8, 0.7 gives 1, and 1.5 stays 1.5.
    return std::clamp(sharpDensity, pixelDensity, 2 * pixelDensity);
}

}  // namespace Cinder
