/*
 * Turns a list of flat patches into one mesh whose layers are stacked in tiny steps of height.
 * Paint takes the patches in order, finds the height that is free above the earlier ones a patch
 * overlaps, and lays its rim, fill and joints there as separate coats. Later patches so cover
 * earlier ones without sharing their height, which makes the order of the list matter. At the end
 * the coats are merged into a single Geometry.
 */
#include "Content/City/GroundPainter.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Content/City/Scatter.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Palette.h"

namespace Cinder {
namespace {

// The step between two coats. A stack from height 0 has its 24th coat at 23 * 0.0015 = 0.0345,
// just below GroundLevel::Scorch at 0.035; more coats or a thicker one would rise above the scorch
// marks.
constexpr float coatThickness = 0.0015f;
constexpr float jointWidth = 0.045f;

/// Convex polygons at one height.
class Coat {
public:
    explicit Coat(float level) : Height(level) {}

    /// The corners run clockwise as seen from above.
    void Polygon(std::span<const Vec2> corners, Color color) {
        // Indices count from the start of the sheet, so this is taken before the new corners go
        // in.
        const auto first = static_cast<uint32_t>(Sheet.Vertices.size());
        for (const Vec2& corner : corners) {
            Sheet.Vertices.push_back({.Position = OnGround(corner, Height),
                                      .Normal = Axis::Up,
                                      .Color = ToRgba(color),
                                      .CastsShadow = false});
        }
        // A fan round the first corner, which is why the shape must be convex: four corners give
        // the triangles 0-1-2 and 0-2-3.
        for (uint32_t i = 2; i < corners.size(); ++i) {
            Sheet.Indices.insert(Sheet.Indices.end(), {first, first + i - 1, first + i});
        }
    }

    void Rectangle(const Rect& area, Color color) {
        const Vec2 corners[] = {area.Min, {area.Min.x, area.Max.y}, area.Max, {area.Max.x, area.Min.y}};
        Polygon(corners, color);
    }

    /// With radii of half its size it is an oval.
    void Rounded(const Rect& area, Vec2 radii, Color color) {
        // Larger radii would push the pivots past the centre. PaintOutline counts on this cut when
        // it passes the full size to get an oval.
        radii = glm::min(radii, area.Size() * 0.5f);
        // Steps per quarter circle: a radius of 1 gives 5, a radius of 3 would give 10 and is held
        // to 9.
        const int steps = std::clamp(static_cast<int>(2.5f + 2.5f * std::max(radii.x, radii.y)), 2, 9);
        const Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

        std::vector<Vec2> corners;
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const Vec2 pivot = area.Center() + quadrants[quadrant] * (area.Size() * 0.5f - radii);
            for (int step = 0; step <= steps; ++step) {
                // The angle starts at +y and turns towards +x, which keeps the corners clockwise
                // and in step with the order of the quadrants.
                const float angle = Pi / 2 * static_cast<float>(quadrant * steps + step) / static_cast<float>(steps);
                const Vec2 corner = pivot + Vec2(std::sin(angle), std::cos(angle)) * radii;
                // Where two quadrants share a pivot, as in an oval, the end of one arc is the
                // start of the next and is dropped. Elsewhere both stay and span the straight
                // side.
                if (corners.empty() || glm::distance(corner, corners.back()) > 1e-3f) corners.push_back(corner);
            }
        }
        Polygon(corners, color);
    }

    // Paints a quad per segment, then a disc on each point to round the ends and fill the gaps at
    // bends. The overlaps don't show, as they have one height and one colour.
    void Line(std::span<const Vec2> points, float width, Color color) {
        constexpr float thinnestWithRoundEnds = 0.2f;
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 along = Normalized(points[i] - points[i - 1]) * (width / 2);
            const Vec2 right{along.y, -along.x};
            const Vec2 corners[] = {points[i - 1] - right, points[i] - right, points[i] + right, points[i - 1] + right};
            Polygon(corners, color);
        }
        if (width < thinnestWithRoundEnds) return;
        for (const Vec2& point : points) Rounded(Rect::About(point, Vec2(width)), Vec2(width), color);
    }

    float Height;
    Geometry Sheet;
};

void PaintOutline(Coat& coat, const PatchPlan& patch, float margin, Color color) {
    const Rect area = patch.Area.Grown(margin);
    if (patch.Shape == PatchPlan::Form::Line) {
        coat.Line(patch.Points, patch.Width + 2 * margin, color);
    } else if (patch.Shape == PatchPlan::Form::Oval) {
        coat.Rounded(area, area.Size(), color);
    } else if (patch.Round > 0) {
        // A radius that grows with the margin keeps the pivots in place, so the rim is equally
        // wide round the corners.
        coat.Rounded(area, Vec2(patch.Round + margin), color);
    } else {
        coat.Rectangle(area, color);
    }
}

Cell CellCount(const PatchPlan& patch) {
    // Whole cells are fitted to the area and stretched a little: 10 units with a cell size of 3
    // give 3 cells of 3.33.
    return glm::max(Cell(glm::round(patch.Area.Size() / patch.CellSize)), 1);
}

// Works on the patch's Area alone; Shape and Round have no say in a textured fill. Tiles get a
// random blend of the two colours, a checker alternates between them.
void PaintCells(Coat& coat, const PatchPlan& patch) {
    const Color other = patch.SecondFill.value_or(Lerp(patch.Fill, Palette::Shade(patch.Fill, -1), 0.35f));
    const Cell count = CellCount(patch);
    const auto corner = [&](Cell cell) { return patch.Area.Min + patch.Area.Size() * Vec2(cell) / Vec2(count); };
    RandomStream random = RandomAt(patch.Area.Min);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const bool tiled = patch.Texture == PatchPlan::Pattern::Tiles;
            const float share = tiled ? random.Float() : static_cast<float>((row + column) % 2);
            coat.Rectangle({corner({column, row}), corner({column + 1, row + 1})}, Lerp(patch.Fill, other, share));
        }
    }
}

void PaintJoints(Coat& coat, const PatchPlan& patch) {
    const Color color = Lerp(Palette::Shade(patch.Fill, -1), patch.SecondFill.value_or(patch.Fill), 0.15f);
    const Cell count = CellCount(patch);
    for (int axis = 0; axis < 2; ++axis) {
        // Starts at 1 and stops before the count, so the outer edges get no joint: 3 cells over 6
        // units have joints at 2 and 4.
        for (int joint = 1; joint < count[axis]; ++joint) {
            Rect strip = patch.Area;
            strip.Min[axis] += patch.Area.Size()[axis] * static_cast<float>(joint) / static_cast<float>(count[axis]);
            strip.Min[axis] -= jointWidth / 2;
            // Follows from the shifted Min, so it must come last. On the other axis the strip
            // keeps the full length of the area.
            strip.Max[axis] = strip.Min[axis] + jointWidth;
            coat.Rectangle(strip, color);
        }
    }
}

// The box round a patch with its rim, used to test for overlap. A line is measured by its points,
// of which it needs at least one, and a slanting line claims its whole box.
Rect Extent(const PatchPlan& patch) {
    Rect extent = patch.Area;
    if (patch.Shape == PatchPlan::Form::Line) {
        extent = {patch.Points.front(), patch.Points.front()};
        for (const Vec2& point : patch.Points) extent = {glm::min(extent.Min, point), glm::max(extent.Max, point)};
        extent = extent.Grown(patch.Width / 2);
    }
    return extent.Grown(patch.Rim ? patch.RimWidth : 0);
}

Geometry Paint(const std::vector<PatchPlan>& patches, float height) {
    constexpr float touchingMargin = 0.01f;
    std::vector<Coat> coats;
    std::vector<std::pair<Rect, float>> covered;  // with the height that is free above each
    for (const PatchPlan& patch : patches) {
        // Shrunk so that patches which merely share an edge don't count as overlapping and can lie
        // at the same height.
        const Rect extent = Extent(patch).Grown(-touchingMargin);
        float level = height;
        for (const auto& [area, free] : covered) {
            if (area.Overlaps(extent)) level = std::max(level, free);
        }
        const auto nextCoat = [&]() -> Coat& {
            // Hands out the current level and raises it for the next coat. The reference lasts
            // only until another coat is added, so it is used at once.
            return coats.emplace_back(std::exchange(level, level + coatThickness));
        };

        if (patch.Rim) PaintOutline(nextCoat(), patch, patch.RimWidth, *patch.Rim);
        if (patch.Texture == PatchPlan::Pattern::Plain) {
            PaintOutline(nextCoat(), patch, 0, patch.Fill);
        } else {
            PaintCells(nextCoat(), patch);
        }
        if (patch.Texture == PatchPlan::Pattern::Tiles) PaintJoints(nextCoat(), patch);
        // With a rim and tiles, a patch at height 0 uses 0, 0.0015 and 0.003, and leaves 0.0045 as
        // the free height.
        covered.emplace_back(extent, level);
    }

    // The top coat goes first, so that the depth test spares shading what it hides.
    std::ranges::stable_sort(coats, std::ranges::greater(), &Coat::Height);
    Geometry geometry;
    for (const Coat& coat : coats) geometry.Append(coat.Sheet);
    return geometry;
}

}  // namespace

void PaintGround(SceneObject& object, std::vector<PatchPlan> patches, float height) {
    object.Add<ModelPart>(
        std::make_shared<Mesh>([patches = std::move(patches), height] { return Paint(patches, height); }));
}

}  // namespace Cinder
