#pragma once

#include <array>
#include <span>

#include "Engine/Rendering/Mesh.h"

namespace Cinder {

/// Tells the faces that are turned away from every ray of a view, wherever they stand. The game's camera seldom turns,
/// so a batch can go without them for long.
class Facing {
public:
    /// Takes up these rays if they have strayed from its own; then its revision changes.
    void Follow(const std::array<Vec3, 4>& viewRays);

    bool MayShow(Vec3 normal) const;
    int Revision() const { return revision; }

private:
    std::array<Vec3, 4> rays;
    int revision = 0;
};

struct IndexRange {
    size_t First = 0;
    size_t Count = 0;
};

/// Flat-shaded meshes merged in world space, with one list of the triangles that the camera may see and one of those
/// that cast shadows. It keeps its memory from one use to the next.
class Batch {
public:
    struct Uses {
        bool Seen = true;
        bool CastsShadow = true;
    };

    void Reserve(size_t triangles);
    void Clear();

    /// Returns where its seen triangles lie among the indices.
    IndexRange Add(const Geometry& piece, const Mat4& placement, const Facing& facing, Uses uses);
    IndexRange Add(const Geometry& piece, const SubMesh& part, const Mat4& placement, const Facing& facing, Uses uses);

    /// Call it once, after the last piece.
    void Finish();

    const std::vector<Vertex>& Vertices() const { return merged.Vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    IndexRange Casting() const { return {indices.size() - casting.size(), casting.size()}; }

private:
    Geometry merged;
    std::vector<uint32_t> indices;
    std::vector<uint32_t> casting;
};

}  // namespace Cinder
