/*
 * Paints the billboard shapes into one bitmap of 4 by 4 tiles and finds a shape's tile again when
 * texture coordinates are needed. Paint turns each pixel centre into a point with y up, Sample
 * hands the point to the shape's distance formula, and Cover turns the distance into opacity.
 * Paint and PointOf both place tiles through TileOf, which keeps picture and coordinates in step.
 */
#include "Engine/Rendering/BillboardAtlas.h"

#include <algorithm>

namespace Cinder::BillboardAtlas {
namespace {

constexpr int tileSize = 64;
constexpr int tilesAcross = 4;
// Holds only while Square is the last enumerator; a shape listed after it would go unpainted. The
// grid has room for 16.
constexpr int shapeCount = static_cast<int>(BillboardShape::Square) + 1;
constexpr float pixel = 2.0f / tileSize;

/// A shape is painted a little smaller than its tile, which leaves room for its soft edge.
constexpr float shrink = 1 + 2 * pixel;

// The functions of a point give its distance from an outline, negative inside.

float Circle(Vec2 point, Vec2 center, float radius) {
    return glm::distance(point, center) - radius;
}

/// A circle drawn out to a tip that lies `length` above its centre.
float Teardrop(Vec2 point, float radius, float length) {
    // The outline is symmetric, so only the right half is worked out. Its side touches the circle
    // and ends in the tip, so `length` must not be less than `radius`, or the root below has no
    // real value.
    point.x = std::abs(point.x);
    const float sine = radius / length;
    const Vec2 sideNormal(std::sqrt(1 - sine * sine), sine);
    // How far the point lies along the side: 0 where the side leaves the circle, length *
    // sideNormal.x at the tip. Outside that range the circle or the tip is nearest.
    const float along = glm::dot(point, Vec2(-sideNormal.y, sideNormal.x));
    if (along < 0) return glm::length(point) - radius;
    if (along > length * sideNormal.x) return glm::distance(point, Vec2(0, length));
    return glm::dot(point, sideNormal) - radius;
}

float Star(Vec2 point, int tips, float innerRadius) {
    const float sector = Pi / static_cast<float>(tips);
    // Folds the star onto half a sector beside the tip that points up. With 5 tips, a point at 100
    // degrees counts as 28 degrees from the tip at 72.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), 2 * sector));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    const Vec2 edge = glm::normalize(innerRadius * Vec2(std::sin(sector), std::cos(sector)) - Vec2(0, 1));
    return glm::dot(folded - Vec2(0, 1), Vec2(-edge.y, edge.x));
}

float Puff(Vec2 point) {
    return std::min({Circle(point, {0, 0.35f}, 0.62f), Circle(point, {-0.5f, 0}, 0.5f),
                     Circle(point, {0.5f, 0.05f}, 0.5f), Circle(point, {-0.22f, -0.45f}, 0.5f),
                     Circle(point, {0.3f, -0.42f}, 0.46f)});
}

float Flame(Vec2 point) {
    const float sway = 0.12f * std::sin(point.y * 3.5f) * std::max(point.y + 0.3f, 0.0f);
    return Teardrop({point.x - sway, point.y + 0.3f}, 0.7f, 1.3f);
}

float Heart(Vec2 point) {
    // Each half is a tilted teardrop, round about (0.45, 0.35) and with its tip on the middle line
    // at (0, -0.9).
    const Vec2 fromLobe = Vec2(std::abs(point.x), point.y) - Vec2(0.45f, 0.35f);
    const Vec2 toTip(-0.45f, -1.25f);
    const Vec2 up = glm::normalize(toTip);
    return Teardrop({glm::dot(fromLobe, Vec2(up.y, -up.x)), glm::dot(fromLobe, up)}, 0.55f, glm::length(toTip));
}

float Face(Vec2 point) {
    const float eyes = Circle({std::abs(point.x), point.y * 0.7f}, {0.33f, 0.2f}, 0.13f);
    const float mouth = std::max(Circle(point, {0, -0.1f}, 0.55f), point.y + 0.18f);
    return std::min(eyes, mouth);
}

float Cover(float distance, float softness = pixel) {
    // The edges are swapped so that the result falls outwards: 1 at -softness, 0.5 on the outline,
    // 0 at softness.
    return glm::smoothstep(softness, -softness, distance);
}

/// Brightness and opacity.
Vec2 Sample(BillboardShape shape, Vec2 point) {
    const float radius = glm::length(point);
    switch (shape) {
        case BillboardShape::SoftDisc: return {1, Cover(radius - 0.5f, 0.5f)};
        case BillboardShape::Disc: return {1, Cover(radius - 1)};
        case BillboardShape::Puff: return {0.93f + 0.07f * point.y, Cover(Puff(point) + 0.06f, 0.08f)};
        case BillboardShape::Flame: return {1, Cover(Flame(point) + 0.02f, 0.05f)};
        case BillboardShape::Droplet: return {1, Cover(Teardrop({point.x, point.y + 0.35f}, 0.65f, 1.35f))};
        case BillboardShape::Star: return {1, Cover(Star(point, 5, 0.5f))};
        case BillboardShape::Spark: return {1, Cover(Star(point, 4, 0.28f))};
        case BillboardShape::Heart: return {1, Cover(Heart(point))};
        case BillboardShape::Smile: return {1 - 0.8f * Cover(Face(point)), Cover(radius - 1)};
        case BillboardShape::Ring: return {1, Cover(std::abs(radius - 0.9f) - 0.1f)};
        case BillboardShape::Square: break;
    }
    return {1, Cover(std::max(std::abs(point.x), std::abs(point.y)) - 1)};
}

glm::ivec2 TileOf(BillboardShape shape) {
    return {static_cast<int>(shape) % tilesAcross, static_cast<int>(shape) / tilesAcross};
}

}  // namespace

Bitmap Paint() {
    Bitmap atlas(tileSize * tilesAcross, tileSize * tilesAcross);
    for (int index = 0; index < shapeCount; ++index) {
        const auto shape = static_cast<BillboardShape>(index);
        const glm::ivec2 corner = TileOf(shape) * tileSize;
        for (int y = 0; y < tileSize; ++y) {
            for (int x = 0; x < tileSize; ++x) {
                // Row 0 is the top, hence the flipped y. The first pixel centre is -0.984, widened
                // to -1.046, which lies beyond 1.031, where a default soft edge ends.
                const Vec2 sample = Sample(shape, ((Vec2(x, y) + 0.5f) * pixel - 1.0f) * Vec2(shrink, -shrink));
                atlas.At(corner.x + x, corner.y + y) = ToRgba({Vec3(sample.x), sample.y});
            }
        }
    }
    return atlas;
}

// The square fills its tile exactly: for the shape with value 5, in column 1 and row 1, the point
// (-1, 1) gives (0.25, 0.25).
Vec2 PointOf(BillboardShape shape, Vec2 point) {
    return (Vec2(TileOf(shape)) + 0.5f + point * Vec2(0.5f, -0.5f)) / static_cast<float>(tilesAcross);
}

}  // namespace Cinder::BillboardAtlas
