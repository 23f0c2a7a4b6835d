#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Rendering/Bitmap.h"

namespace Cinder {

struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 UV;
    Rgba Color{255};
    bool Glows = false;  ///< Shows its colour as it is, in sun and shade alike.
    bool CastsShadow = true;
};

/// A run of a geometry's indices that is drawn with a material of its own. Its indices count from the geometry's first
/// vertex, and reach only the VertexCount vertices from FirstVertex on.
struct SubMesh {
    uint32_t IndexStart = 0;
    uint32_t IndexCount = 0;
    uint32_t FirstVertex = 0;
    uint32_t VertexCount = 0;
};

/// Triangles, each clockwise as seen from its front.
struct Geometry {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    /// Adds a copy of `piece` where `placement` puts it; that may stretch and mirror it.
    void Append(const Geometry& piece, const Mat4& placement = Mat4(1));

    /// The same with one sub-mesh of `piece` alone.
    void Append(const Geometry& piece, const Mat4& placement, const SubMesh& part);

    Bounds Measure() const;

    /// Keeps the memory.
    void Clear();
};

/// Geometry that never changes and that many model parts may share. It is made when it is first asked for.
class Mesh {
public:
    explicit Mesh(std::function<Cinder::Geometry()> maker) : make(std::move(maker)) {}
    explicit Mesh(Cinder::Geometry ready);

    /// Each sub-mesh must lie within the geometry, or it throws std::invalid_argument.
    Mesh(Cinder::Geometry ready, std::vector<SubMesh> parts);

    /// To tell it by in tools and logs; drawing ignores it.
    std::string Name;

    const Cinder::Geometry& Geometry() const;
    const Bounds& LocalBounds() const;

    /// None for a mesh that is drawn whole with one material.
    const std::vector<SubMesh>& SubMeshes() const { return subMeshes; }

private:
    void Make() const;

    mutable std::function<Cinder::Geometry()> make;  // empty once it has run
    mutable Cinder::Geometry geometry;
    mutable Bounds bounds;
    std::vector<SubMesh> subMeshes;
};

}  // namespace Cinder
