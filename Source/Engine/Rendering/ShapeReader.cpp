/*
 * Reads a shape from the words of a model line. ReadShape has ReadForm look up the reader for the
 * kind, which takes the size and its own options and fills in a Shape; the options common to all
 * kinds and the pivot follow. Many kinds are special cases of others: gables and wedges are
 * tapered boxes, while cylinders, spheres and rods are outlines turned about y. Wrong input is
 * reported through the line's Fail.
 */
#include "Engine/Rendering/ShapeReader.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Rendering/ModelLine.h"

namespace Cinder {
namespace {

using Kind = Shape::Kind;

constexpr int mostSides = 64;

template <class V>
V TakeSize(ModelLine& line, bool oneForAll = false) {
    const std::string_view word = line.Take("a size");
    // The text is searched for a minus at the start of a number, so "1,-2" is refused but an
    // exponent as in "1e-3" is not.
    if (word.starts_with('-') || word.find(",-") != std::string_view::npos) line.Fail("a size of 0 or more", word);
    return line.Read<V>(word, oneForAll);
}

std::vector<Vec2> TakePoints(ModelLine& line, size_t fewest) {
    const std::string_view word = line.Take("an outline");
    std::vector<Vec2> points;
    // Points are parted by semicolons and their coordinates by commas: "0,0;1,0;0,1" gives three.
    for (const std::string_view point : ModelLine::Split(word, ';')) points.push_back(line.Read<Vec2>(point));
    if (points.size() < fewest) line.Fail("more points, with semicolons between them", word);
    return points;
}

/// `steps` + 1 points of a circle, counterclockwise from one angle to the other.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        // Needs at least one step, which the callers ensure by their lowest number of rings. Two
        // steps from 0 to 90 degrees give points at 0, 45 and 90.
        const float along = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = Lerp(fromDegrees, toDegrees, along) * DegreesToRadians;
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Shape Turned(ModelLine& line, std::vector<Vec2> outline, int usualSides, Vec3 stretch = Vec3(1)) {
    const float arc = line.Take("arc", 360.0f);
    if (arc <= 0) line.Fail("an arc of more than 0 degrees");
    // A full turn needs three sides to enclose anything, while a partial one can do with a single
    // side.
    return {.Form = Kind::Lathe,
            .Size = stretch,
            .Points = std::move(outline),
            .Sides = line.TakeInteger("sides", usualSides, arc < 360 ? 1 : 3, mostSides),
            .Arc = arc};
}

Shape Tapered(ModelLine& line, Shape box) {
    // What the line leaves out keeps the value that the caller set, such as the ridge of a gable.
    if (const auto top = line.TakeOption("top")) box.TopSize = line.Read<Vec2>(*top, true);
    box.TopShift = line.Take("shift", box.TopShift);
    box.Bevel = line.Take("bevel", 0.0f);
    box.Round = line.Take("round", 0.0f);
    return box;
}

Shape ReadBox(ModelLine& line) {
    return Tapered(line, {.Size = TakeSize<Vec3>(line, true)});
}

Shape ReadGable(ModelLine& line) {
    const auto size = TakeSize<Vec3>(line);
    // The top is as wide as the base but has no depth, which leaves a ridge along x.
    return Tapered(line, {.Size = size, .TopSize = Vec2(size.x, 0)});
}

Shape ReadWedge(ModelLine& line) {
    const auto size = TakeSize<Vec3>(line);
    // The shift puts the ridge above the back edge: for a depth of 4 it lies at z = 2, so the back
    // stands upright.
    return Tapered(line, {.Size = size, .TopSize = Vec2(size.x, 0), .TopShift = {0, size.z / 2}});
}

Shape ReadCylinder(ModelLine& line) {
    const auto size = TakeSize<Vec2>(line);
    const float radius = size.x;
    const float height = size.y;
    const float top = line.Take("top", radius);
    // The limits keep the radii from falling below 0 and the two bevels from overlapping.
    const float bevel = std::min({line.Take("bevel", 0.0f), radius, top, height / 2});
    std::vector<Vec2> outline{{radius, 0}, {top, height}};
    if (bevel > 0) outline = {{radius - bevel, 0}, {radius, bevel}, {top, height - bevel}, {top - bevel, height}};
    if (const float inner = line.Take("inner", 0.0f); inner > 0) {
        // The outline returns to its first point, going up outside and down inside. Ending at the
        // height where it began, it gets no lids from WriteLathe.
        outline.insert(outline.begin(), {inner, 0});
        outline.insert(outline.end(), {{inner, height}, {inner, 0}});
    }
    return Turned(line, std::move(outline), 8);
}

Shape ReadCone(ModelLine& line) {
    const auto size = TakeSize<Vec2>(line);
    return Turned(line, {{size.x, 0}, {0, size.y}}, 8);
}

Shape ReadSphere(ModelLine& line) {
    const auto radii = TakeSize<Vec3>(line, true);
    // The outline runs from pole to pole, where the radius is about 0, so the lids shrink to
    // nothing. A single ring would join the poles directly and enclose no space.
    return Turned(line, ArcPoints({}, 1, -90, 90, line.TakeInteger("rings", 4, 2, mostSides)), 8, radii);
}

Shape ReadDome(ModelLine& line) {
    const auto radii = TakeSize<Vec3>(line, true);
    return Turned(line, ArcPoints({}, 1, 0, 90, line.TakeInteger("rings", 2, 1, mostSides)), 8, radii);
}

Shape ReadTorus(ModelLine& line) {
    const auto radii = TakeSize<Vec2>(line);
    auto outline = ArcPoints({radii.x, 0}, radii.y, 0, 360, line.TakeInteger("rings", 4, 3, mostSides));
    // The sine of 360 degrees isn't exactly 0 in floats. WriteLathe compares the end heights
    // exactly and would add lids if they differed.
    outline.back() = outline.front();
    return Turned(line, std::move(outline), 12);
}

Shape ReadLathe(ModelLine& line) {
    return Turned(line, TakePoints(line, 2), 8);
}

Shape ReadDisc(ModelLine& line) {
    std::vector<Vec2> outline{{TakeSize<float>(line), 0}};
    // One point makes a filled disc. With a second the wall between them is a flat ring, which
    // looks up because the outer radius comes first.
    if (const float inner = line.Take("inner", 0.0f); inner > 0) outline.emplace_back(inner, 0);
    Shape disc = Turned(line, std::move(outline), 12);
    disc.CastsShadow = false;
    return disc;
}

Shape ReadExtrusion(ModelLine& line) {
    // Just the depth counts here; an extrusion doesn't use the x and y of its size.
    return {.Form = Kind::Extrude, .Size = {1, 1, line.Take("depth", 0.1f)}, .Points = TakePoints(line, 3)};
}

Shape ReadQuad(ModelLine& line) {
    const auto size = TakeSize<Vec2>(line);
    return {.Form = Kind::Quad, .Size = {size.x, 0, size.y}, .Round = line.Take("round", 0.0f), .CastsShadow = false};
}

Shape ReadPanel(ModelLine& line) {
    // A box without depth has two faces in the same place, front and back, and the other four
    // shrink to lines. Leaving the back open keeps the one that looks toward -z.
    return {.Size = {TakeSize<Vec2>(line), 0}, .OpenSides = Shape::Back, .CastsShadow = false};
}

PosedShape ReadRod(ModelLine& line, Vec3 from) {
    const auto radius = TakeSize<float>(line);
    const auto to = line.TakeOption("to");
    if (!to) line.Fail("to=X,Y,Z");
    // `to` is given in the same space as the line's position, not relative to it: from 0,1,0 to
    // 0,1,3 the rod is 3 long.
    const Vec3 span = line.Read<Vec3>(*to) - from;
    return {Turned(line, {{radius, 0}, {radius, glm::length(span)}}, 4),
            glm::mat4_cast(LookRotation(span) * AngleAxis(90, Axis::Right))};
}

uint8_t TakeOpenSides(ModelLine& line) {
    // The order must match the bits of Shape::Side: "top" has index 3 and gives 1 << 3 = 8.
    static constexpr std::array<std::string_view, 6> names{"left", "right", "bottom", "top", "front", "back"};
    const auto list = line.TakeOption("open");
    if (!list) return 0;
    uint8_t sides = 0;
    for (const std::string_view name : ModelLine::Split(*list, ',')) {
        const auto* found = std::ranges::find(names, name);
        if (found == names.end()) line.Fail("left, right, bottom, top, front or back", name);
        sides |= 1 << (found - names.begin());
    }
    return sides;
}

Vec3 TakePivot(ModelLine& line, const Bounds& bounds) {
    // With `mid` given, `hang` isn't looked at.
    if (line.TakeFlag("mid")) return {0, bounds.Center.y, 0};
    return {0, line.TakeFlag("hang") ? bounds.Max().y : 0, 0};
}

std::optional<PosedShape> ReadForm(std::string_view kind, ModelLine& line, Vec3 position) {
    static constexpr std::pair<std::string_view, Shape (*)(ModelLine&)> readers[] = {
        {"box", ReadBox},           {"gable", ReadGable}, {"wedge", ReadWedge},   {"cyl", ReadCylinder},
        {"cone", ReadCone},         {"dome", ReadDome},   {"sphere", ReadSphere}, {"torus", ReadTorus},
        {"lathe", ReadLathe},       {"disc", ReadDisc},   {"quad", ReadQuad},     {"panel", ReadPanel},
        {"extrude", ReadExtrusion},
    };
    for (const auto& [name, read] : readers) {
        if (name == kind) return PosedShape{read(line)};
    }
    // A rod stands apart from the table because it needs the position too. For an unknown kind
    // nothing has been taken from the line.
    return kind == "rod" ? std::optional(ReadRod(line, position)) : std::nullopt;
}

}  // namespace

std::optional<PosedShape> ReadShape(std::string_view kind, ModelLine& line, Vec3 position) {
    auto posed = ReadForm(kind, line, position);
    if (!posed) return std::nullopt;
    Shape& shape = posed->Shape;
    // Adds to the sides that the reader left open, such as the back of a panel.
    shape.OpenSides |= TakeOpenSides(line);
    shape.Glows = line.TakeFlag("glow");
    // The flag can just turn shadows off, so discs, quads and panels stay without one.
    if (line.TakeFlag("noshadow")) shape.CastsShadow = false;
    // The shift applies before the pose, in the shape's own space. A box 2 high that hangs moves
    // down by 2, so its top is at the position; a rod with `mid` is centred along its length.
    posed->Pose = glm::translate(posed->Pose, -TakePivot(line, shape.LocalBounds()));
    return posed;
}

}  // namespace Cinder
