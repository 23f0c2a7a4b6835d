#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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

/// Triangles, each clockwise as seen from its front.
struct Geometry {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    /// Adds a copy of `piece` where `placement` puts it; that may stretch and mirror it.
    void Append(const Geometry& piece, const Mat4& placement = Mat4(1));

    Bounds Measure() const;

    /// Keeps the memory.
    void Clear();
};

/// Geometry that never changes and that many model parts may share. It is made when it is first asked for.
class Mesh {
public:
    explicit Mesh(std::function<Cinder::Geometry()> maker) : make(std::move(maker)) {}
    explicit Mesh(Cinder::Geometry ready);

    const Cinder::Geometry& Geometry() const;
    const Bounds& LocalBounds() const;

private:
    void Make() const;

    mutable std::function<Cinder::Geometry()> make;  // empty once it has run
    mutable Cinder::Geometry geometry;
    mutable Bounds bounds;
};

}  // namespace Cinder
