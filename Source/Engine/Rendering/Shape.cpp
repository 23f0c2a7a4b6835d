/*
 * Turns the description of a shape into flat-shaded triangles. Build picks a writer by kind, which
 * lays out outlines level by level and hands them to FaceWriter; that joins them with walls and
 * lids, drops faces that aren't wanted and triangulates the rest. The winding of an outline
 * decides which way its face looks, so the order of corners and levels matters throughout.
 * MeshRecipe gathers placed shapes and builds them when the mesh asks for its geometry.
 */
#include "Engine/Rendering/Shape.h"

#include <algorithm>
#include <array>
#include <glm/ext/matrix_transform.hpp>
#include <numeric>
#include <span>

namespace Cinder {
namespace {

/// Corners that run clockwise as seen from the front of a face, or from above a level of a solid.
using Outline = std::vector<Vec3>;

// A face counts as straight within about 2.6 degrees of an axis.
constexpr float straightCosine = 0.999f;
constexpr float sameCornerDistance = 1e-5f;

Outline Reversed(Outline outline) {
    std::ranges::reverse(outline);
    return outline;
}

/// Points out of the front of the face, and is twice as long as the face is large.
Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 sum(0);
    // The triangles fan out from the first corner. Those that lie outside a concave outline count
    // negative, so the sum is still right.
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Gives a shape's faces their normals and colours, and leaves out those that are open or have shrunk to a line.
class FaceWriter {
public:
    explicit FaceWriter(const Shape& source) : shape(source), bounds(source.LocalBounds()) {}

    void AddFace(std::span<const Vec3> outline) {
        // The steps below share `corners` and `normal`, so both must be set before IsOpen,
        // VertexAt and Triangulate run. Fewer than three distinct corners give no area and end
        // here.
        KeepDistinct(outline);
        const Vec3 area = AreaVector(corners);
        if (glm::length(area) < sameCornerDistance * sameCornerDistance) return;
        normal = glm::normalize(area);
        if (IsOpen()) return;

        const auto first = static_cast<uint32_t>(geometry.Vertices.size());
        // Faces share no vertices, as each needs its own normal.
        for (const Vec3& corner : corners) geometry.Vertices.push_back(VertexAt(corner));
        Triangulate(first);
    }

    /// The wall between two levels of as many corners.
    void AddWall(const Outline& lower, const Outline& upper, bool closed = true) {
        // An open wall stops one short, so its last corner isn't joined to its first.
        for (size_t i = 0; i + (closed ? 0 : 1) < lower.size(); ++i) {
            const size_t next = (i + 1) % lower.size();
            // This order faces outward if the levels run clockwise from above and `lower` comes
            // first. Where the upper corners meet, as at the tip of a cone, KeepDistinct leaves a
            // triangle.
            AddFace(std::array{lower[i], lower[next], upper[next], upper[i]});
        }
    }

    void AddSolid(std::span<const Outline> levels) {
        // The first level is turned over so that it looks away from the solid.
        AddFace(Reversed(levels.front()));
        for (size_t i = 1; i < levels.size(); ++i) AddWall(levels[i - 1], levels[i]);
        AddFace(levels.back());
    }

    Geometry Finish() { return std::move(geometry); }

private:
    void KeepDistinct(std::span<const Vec3> outline) {
        corners.clear();
        for (size_t i = 0; i < outline.size(); ++i) {
            // A corner that coincides with the next is dropped, and the last is compared with the
            // first, so A, A, B, C becomes A, B, C.
            if (glm::distance(outline[i], outline[(i + 1) % outline.size()]) > sameCornerDistance) {
                corners.push_back(outline[i]);
            }
        }
    }

    bool IsOpen() const {
        for (int axis = 0; axis < 3; ++axis) {
            // Matches the bits of Shape::Side, two per axis with the negative side first: a normal
            // along +y gives 1 << 3 = 8, which is Top.
            const int side = 1 << (2 * axis + (normal[axis] > 0 ? 1 : 0));
            if (std::abs(normal[axis]) > straightCosine) return (shape.OpenSides & side) != 0;
        }
        return false;
    }

    Vertex VertexAt(Vec3 position) const {
        // Runs from 0 to 1 across the bounds, so LocalBounds must enclose what is built. The lower
        // limit avoids a division by zero in flat shapes.
        const Vec3 within = (position - bounds.Min()) / glm::max(bounds.Extents * 2.0f, sameCornerDistance);
        return {.Position = position,
                .Normal = normal,
                .UV = {within.x, std::abs(normal.y) > straightCosine ? within.z : within.y},
                .Color = ToRgba(Lerp(shape.Color, shape.TopColor.value_or(shape.Color), within.y)),
                .Glows = shape.Glows,
                .CastsShadow = shape.CastsShadow};
    }

    /// Positive where the way from a over b to c bends clockwise.
    float Bend(uint32_t a, uint32_t b, uint32_t c) const {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    }

    bool IsEar(uint32_t a, uint32_t b, uint32_t c) const {
        // The tip must bend outward, and no other remaining corner may lie in the triangle or on
        // its edge.
        return Bend(a, b, c) > 0 && std::ranges::none_of(uncut, [&](uint32_t p) {
                   return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
               });
    }

    /// Cuts off one ear after another, so the outline may be concave. One that crosses itself is left unfinished.
    void Triangulate(uint32_t firstVertex) {
        uncut.resize(corners.size());
        std::iota(uncut.begin(), uncut.end(), 0);
        // Either a corner goes or `i` advances, so the loop ends. An outline of 5 corners gives 3
        // triangles.
        for (size_t i = 0; uncut.size() >= 3 && i < uncut.size();) {
            const size_t tip = (i + 1) % uncut.size();
            const std::array ear{uncut[i], uncut[tip], uncut[(i + 2) % uncut.size()]};
            if (!IsEar(ear[0], ear[1], ear[2])) {
                ++i;
                continue;
            }
            for (const uint32_t corner : ear) geometry.Indices.push_back(firstVertex + corner);
            uncut.erase(uncut.begin() + static_cast<ptrdiff_t>(tip));
            // A cut changes the neighbouring corners, so those passed over before may now be ears.
            i = 0;
        }
    }

    const Shape& shape;
    Bounds bounds;
    Geometry geometry;

    // The face in hand
    Outline corners;
    Vec3 normal;
    std::vector<uint32_t> uncut;
};

Outline BoxLevel(const Shape& box, float height, float inset, float cut) {
    const float along = box.Size.y > 0 ? height / box.Size.y : 0;
    const Vec2 base(box.Size.x, box.Size.z);
    // Base and top sizes blend with height: 2 below and 1 on top give 1.5 halfway up, so `half` is
    // 0.75 without an inset.
    const Vec2 half = glm::max(Lerp(base, box.TopSize.value_or(base), along) * 0.5f - inset, 0.0f);
    const Vec2 inner = half - std::min({cut, half.x, half.y});
    const Vec2 center = box.TopShift * along;

    Outline level;
    // There are eight corners even without a cut, so that levels pair up in AddWall. Those that
    // coincide are merged face by face.
    for (const Vec2& corner :
         {Vec2(inner.x, half.y), Vec2(half.x, inner.y), Vec2(half.x, -inner.y), Vec2(inner.x, -half.y),
          Vec2(-inner.x, -half.y), Vec2(-half.x, -inner.y), Vec2(-half.x, inner.y), Vec2(-inner.x, half.y)}) {
        level.emplace_back(center.x + corner.x, height, center.y + corner.y);
    }
    return level;
}

void WriteBox(const Shape& box, FaceWriter& writer) {
    const float height = box.Size.y;
    // With at most half of the smallest side, the two middle levels can't pass each other.
    const float bevel = std::min({box.Bevel, box.Size.x / 2, height / 2, box.Size.z / 2});
    if (bevel <= 0) {
        writer.AddSolid(std::array{BoxLevel(box, 0, 0, box.Round), BoxLevel(box, height, 0, box.Round)});
        return;
    }
    // The lids are inset by the bevel and cut by that much less, which lines their corners up with
    // the walls: for a half width of 1, bevel 0.1 and round 0.3, both 1 - 0.3 and 0.9 - 0.2 give
    // 0.7.
    const float cut = std::max(bevel, box.Round);
    writer.AddSolid(std::array{BoxLevel(box, 0, bevel, cut - bevel), BoxLevel(box, bevel, 0, cut),
                               BoxLevel(box, height - bevel, 0, cut), BoxLevel(box, height, bevel, cut - bevel)});
}

void WriteLathe(const Shape& lathe, FaceWriter& writer) {
    const bool whole = lathe.Arc >= 360;
    const float step = std::min(lathe.Arc, 360.0f) * DegreesToRadians / static_cast<float>(lathe.Sides);
    // The half step makes a flat side, not an edge, look toward -z. A partial turn starts at +z
    // and needs one corner more than it has sides.
    const float start = whole ? Pi + step / 2 : 0;

    std::vector<Outline> levels;
    for (const Vec2& point : lathe.Points) {
        Outline& level = levels.emplace_back();
        for (int i = 0; i < lathe.Sides + (whole ? 0 : 1); ++i) {
            const float angle = start + step * static_cast<float>(i);
            level.push_back(Vec3(std::sin(angle) * point.x, point.y, std::cos(angle) * point.x) * lathe.Size);
        }
    }
    for (size_t i = 1; i < levels.size(); ++i) writer.AddWall(levels[i - 1], levels[i], whole);

    const auto lid = [whole](Outline level) {
        // The lid of a partial turn gets a corner on the axis, which makes it a slice.
        if (!whole) level.emplace_back(0, level.front().y, 0);
        return level;
    };
    // An outline that ends as high as it began is a ring or a tube, which has no lids; a single point is a disc.
    const bool rises = lathe.Points.front().y != lathe.Points.back().y;
    if (rises) writer.AddFace(Reversed(lid(levels.front())));
    if (rises || levels.size() == 1) writer.AddFace(lid(levels.back()));
}

void WriteExtrusion(const Shape& extrusion, FaceWriter& writer) {
    Outline front;
    for (const Vec2& point : extrusion.Points) front.emplace_back(point, -extrusion.Size.z / 2);
    // The outline may be given either way round. AddSolid needs its area to point from the first
    // level to the last, here along +z.
    if (AreaVector(front).z < 0) std::ranges::reverse(front);
    Outline back = front;
    for (Vec3& corner : back) corner.z = -corner.z;
    writer.AddSolid(std::array{front, back});
}

}  // namespace

Geometry Shape::Build() const {
    FaceWriter writer(*this);
    switch (Form) {
        case Kind::Box: WriteBox(*this, writer); break;
        case Kind::Quad: writer.AddFace(BoxLevel(*this, 0, 0, Round)); break;
        case Kind::Lathe:
            if (!Points.empty()) WriteLathe(*this, writer);
            break;
        case Kind::Extrude: WriteExtrusion(*this, writer); break;
    }
    return writer.Finish();
}

Bounds Shape::LocalBounds() const {
    Vec2 low = Points.empty() ? Vec2(0) : Points.front();
    Vec2 high = low;
    for (const Vec2& point : Points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec3 half = Size * 0.5f;
    switch (Form) {
        case Kind::Quad: return {Vec3(0), {half.x, 0, half.z}};
        case Kind::Extrude: return Bounds::FromCorners({low, -half.z}, {high, half.z});
        case Kind::Lathe:
            // The largest radius is taken all the way round, even for a partial arc.
            return Bounds::FromCorners(Vec3(-high.x, low.y, -high.x) * Size, Vec3(high.x, high.y, high.x) * Size);
        case Kind::Box: break;
    }
    const Vec2 top = TopSize.value_or(Vec2(Size.x, Size.z)) * 0.5f;
    // A box lies between its base and its top, so their union holds it, however it tapers or
    // leans.
    return Bounds{Vec3(0), {half.x, 0, half.z}}.Including({{TopShift.x, Size.y, TopShift.y}, {top.x, 0, top.y}});
}

void MeshRecipe::Add(Shape shape, const Mat4& placement) {
    pieces.emplace_back(std::move(shape), placement);
}

void MeshRecipe::Add(Shape shape, Vec3 position, Quat rotation) {
    // The shape is rotated about its own origin first and then moved.
    Add(std::move(shape), glm::translate(Mat4(1), position) * glm::mat4_cast(rotation));
}

// Uses up the recipe: the pieces move into the function that the mesh keeps for building.
std::shared_ptr<const Mesh> MeshRecipe::ToMesh() && {
    return std::make_shared<const Mesh>([all = std::move(pieces)] {
        Geometry geometry;
        for (const auto& [shape, placement] : all) geometry.Append(shape.Build(), placement);
        return geometry;
    });
}

}  // namespace Cinder
