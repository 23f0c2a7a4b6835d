/*
 * Merges meshes into one vertex list while sorting their triangles into seen and shadow-casting
 * ones. A batch is cleared, filled with Add and closed with Finish, which puts the casting
 * triangles behind the seen ones in one index list. The choice of seen ones rests on the Facing,
 * so it holds as long as the Facing's revision does.
 */
#include "Engine/Rendering/Batch.h"

#include <algorithm>

#include "Engine/Rendering/Daylight.h"

namespace Cinder {
namespace {

/// How far a unit ray may stray before batches are made anew: about three degrees.
constexpr float raySlack = 0.05f;

/// The ground, its pavements and its markings would fill the shadow map and shade nothing.
constexpr float lowestCaster = 0.2f;

bool CastsShadow(const Vertex& a, const Vertex& b, const Vertex& c) {
    return a.CastsShadow && glm::dot(a.Normal, Daylight::ToSun) > 0 &&
           std::max({a.Position.y, b.Position.y, c.Position.y}) > lowestCaster;
}

}  // namespace

void Facing::Follow(const std::array<Vec3, 4>& viewRays) {
    if (std::ranges::equal(rays, viewRays, [](Vec3 a, Vec3 b) { return glm::distance(a, b) <= raySlack; })) return;
    rays = viewRays;
    ++revision;
}

bool Facing::MayShow(Vec3 normal) const {
    // The slack covers what the rays may stray without Follow taking them up: a shift of 0.05
    // changes the product with a unit normal by at most 0.05.
    return std::ranges::any_of(rays, [normal](Vec3 ray) { return glm::dot(ray, normal) < raySlack; });
}

void Batch::Reserve(size_t triangles) {
    merged.Vertices.reserve(triangles * 2);
    for (auto* list : {&merged.Indices, &indices, &casting}) list->reserve(triangles * 3);
}

void Batch::Clear() {
    merged.Clear();
    indices.clear();
    casting.clear();
}

IndexRange Batch::Add(const Geometry& piece, const Mat4& placement, const Facing& facing, Uses uses) {
    return Add(piece,
               {.IndexCount = static_cast<uint32_t>(piece.Indices.size()),
                .VertexCount = static_cast<uint32_t>(piece.Vertices.size())},
               placement, facing, uses);
}

IndexRange Batch::Add(const Geometry& piece, const SubMesh& part, const Mat4& placement, const Facing& facing,
                      Uses uses) {
    // The merged indices are scratch space for one piece, while the vertices pile up from piece to
    // piece.
    merged.Indices.clear();
    merged.Append(piece, placement, part);

    const size_t first = indices.size();
    for (auto triangle = merged.Indices.begin(); triangle != merged.Indices.end(); triangle += 3) {
        // With flat shading, the normal of one corner does for the whole triangle.
        const Vertex& corner = merged.Vertices[triangle[0]];
        if (uses.Seen && facing.MayShow(corner.Normal)) indices.insert(indices.end(), triangle, triangle + 3);
        if (uses.CastsShadow && CastsShadow(corner, merged.Vertices[triangle[1]], merged.Vertices[triangle[2]])) {
            casting.insert(casting.end(), triangle, triangle + 3);
        }
    }
    return {first, indices.size() - first};
}

void Batch::Finish() {
    // A second call would append them twice, and Casting() holds only from here on.
    indices.insert(indices.end(), casting.begin(), casting.end());
}

}  // namespace Cinder
