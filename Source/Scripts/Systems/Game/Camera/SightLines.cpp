/*
 * Geometry for judging whether a body can be seen: it spreads sight points over the body, then
 * tests the segments from the eye to them against boxes and triangles. Each point's index is also
 * its bit in the mask, which is how results from several parts can be combined. The scenery tests
 * at the end work on the parents of an object and decide what may hide and as which piece.
 */
#include "Scripts/Systems/Game/Camera/SightLines.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/MovingPointsObject.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Components/ScenePiece.h"

namespace Cinder::SightLines {
namespace {

constexpr std::array<float, 5> heights{0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
constexpr std::array<float, 3> sides{-0.6f, 0, 0.6f};  // of half its narrower width, across the view
// Five heights by three sides must give the 15 points, and each needs a bit of its own in the
// 16-bit mask. Adding a row means changing Count and widening Mask.
static_assert(heights.size() * sides.size() == Count);
static_assert(Count <= sizeof(Mask) * 8);

}  // namespace

Points PointsOn(const Bounds& body, Vec3 middle, Vec3 eye) {
    // Level and at right angles to the view, so the side points spread across what the eye sees,
    // whichever way the body faces.
    const Vec3 across = Normalized(glm::cross(Axis::Up, middle - eye)) * std::min(body.Extents.x, body.Extents.z);
    Points points{};
    for (size_t i = 0; i < points.size(); ++i) {
        // Points come in rows of three from the bottom up. Index 7 gives row 2 and side 1, the
        // centre of the grid; on a body 1.8 high that is 0.5 * 2 * 0.9 = 0.9 above its lowest
        // point.
        const float height = body.Min().y + heights[i / sides.size()] * 2 * body.Extents.y;
        points[i] = Vec3(middle.x, height, middle.z) + across * sides[i % sides.size()];
    }
    return points;
}

int CountOf(Mask points) {
    return std::popcount(points);
}

Bounds OfBody(const SceneObject& body) {
    std::optional<Bounds> all;
    body.Visit(Search::ActiveOnly, [&all](Component& component) {
        if (const auto* part = dynamic_cast<const ModelPart*>(&component)) {
            // The first part starts the box; growing it from a default one would take in space the
            // body does not fill.
            all = all ? all->Including(part->WorldBounds()) : part->WorldBounds();
        }
    });
    return all.value_or(Bounds{body.Position(), Vec3(0.3f, 0.9f, 0.3f)});
}

Bounds Fan(Vec3 eye, const Points& points) {
    Bounds fan{eye, Vec3(0)};
    for (const Vec3& point : points) fan = fan.Including({point, Vec3(0)});
    return fan;
}

bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    // The part of the segment inside the box, as fractions of its length. Each axis narrows it,
    // and starting from 0 to 1 leaves out boxes behind the eye or beyond the point.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.Min()[axis] - from[axis];
        const float high = box.Max()[axis] - from[axis];
        // The segment hardly moves along this axis, so dividing would be useless: it is either
        // between the two faces all the way or misses the box.
        if (std::abs(along[axis]) < 1e-6f) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        float near = low / along[axis];
        float far = high / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // If x allows 0.2 to 0.4 and y allows 0.5 to 0.7, enter is 0.5 and leave 0.4: the segment
        // is never within both at once.
        if (enter > leave) return false;
    }
    return true;
}

bool Blocks(const ModelPart& part, Vec3 from, Vec3 to) {
    // Moving the segment into the part's space once spares transforming every vertex. Fractions
    // along the segment stay the same, so t below needs no conversion.
    const Mat4 toLocal = glm::inverse(part.Object().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(from, 1));
    const Vec3 along = Vec3(toLocal * Vec4(to, 1)) - origin;
    const Geometry& geometry = part.Mesh()->Geometry();
    for (size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
        const Vec3 a = geometry.Vertices[geometry.Indices[i]].Position;
        const Vec3 edge1 = geometry.Vertices[geometry.Indices[i + 1]].Position - a;
        const Vec3 edge2 = geometry.Vertices[geometry.Indices[i + 2]].Position - a;
        const Vec3 p = glm::cross(along, edge2);
        const float determinant = glm::dot(edge1, p);
        // Near zero the segment runs parallel to the triangle or the triangle has no area. The
        // sign is not looked at, which is why both sides block.
        if (std::abs(determinant) < 1e-9f) continue;
        const Vec3 offset = origin - a;
        const float u = glm::dot(offset, p) / determinant;
        if (u < 0 || u > 1) continue;
        const Vec3 q = glm::cross(offset, edge1);
        const float v = glm::dot(along, q) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float t = glm::dot(edge2, q) / determinant;
        // The ends do not count, so a triangle exactly at the eye or at the sight point does not
        // block.
        if (t > 0 && t < 1) return true;
    }
    return false;
}

Mask Covered(const ModelPart& part, Vec3 eye, const Points& points) {
    const Bounds volume = part.WorldBounds();
    Mask covered = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // The box test spares most parts the matrix inverse and the triangle loop. Point 3 sets
        // the bit 1 << 3, or 8.
        if (Crosses(volume, eye, points[i]) && Blocks(part, eye, points[i])) covered |= Mask(1u << i);
    }
    return covered;
}

bool IsScenery(const SceneObject& object) {
    const SceneObject* top = &object;
    while (top->Parent() != nullptr) top = top->Parent();
    // Depends on the root object's name: if the root is called anything else, nothing beneath it
    // counts as scenery and nothing there hides.
    return top->Name == "City" && object.FindAbove<Animator>() == nullptr && object.FindAbove<Player>() == nullptr &&
           object.FindAbove<CharacterMover>() == nullptr && object.FindAbove<DynamicBody>() == nullptr &&
           object.FindAbove<FireSourceComponent>() == nullptr && object.FindAbove<MovingPointsObject>() == nullptr;
}

ScenePiece* PieceOf(const ModelPart& part) {
    ScenePiece* outermost = nullptr;
    for (SceneObject* at = &part.Object(); at != nullptr; at = at->Parent()) {
        // Goes on to the root without stopping, so a later find replaces a nearer one and nested
        // pieces hide together.
        if (auto* piece = at->Find<ScenePiece>()) outermost = piece;
    }
    return outermost;
}

}  // namespace Cinder::SightLines
