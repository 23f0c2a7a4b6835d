#include "Engine/Rendering/Mesh.h"

#include <utility>

namespace Cinder {

void Geometry::Append(const Geometry& piece, const Mat4& placement) {
    const glm::mat3 axes(placement);
    const Vec3 origin(placement[3]);
    const bool mirrors = glm::determinant(axes) < 0;

    // The cofactors turn normals as the inverse transpose would, and exist also for a scale of zero.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrors ? -1.0f : 1.0f);

    const auto firstVertex = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), piece.Vertices.begin(), piece.Vertices.end());
    Vec3 lastNormal(0);
    Vec3 turnedNormal(0);
    for (size_t i = firstVertex; i < Vertices.size(); ++i) {
        Vertex& vertex = Vertices[i];
        vertex.Position = axes * vertex.Position + origin;
        if (vertex.Normal != lastNormal) {  // The corners of a face follow each other.
            lastNormal = vertex.Normal;
            const Vec3 turned = normalAxes * lastNormal;
            const float length = glm::length(turned);
            turnedNormal = length > 0 ? turned / length : Vec3(0);
        }
        vertex.Normal = turnedNormal;
    }

    const size_t firstIndex = Indices.size();
    Indices.insert(Indices.end(), piece.Indices.begin(), piece.Indices.end());
    for (size_t i = firstIndex; i < Indices.size(); ++i) Indices[i] += firstVertex;
    if (mirrors) {
        for (size_t i = firstIndex; i < Indices.size(); i += 3) std::swap(Indices[i + 1], Indices[i + 2]);
    }
}

Bounds Geometry::Measure() const {
    if (Vertices.empty()) return {};
    Vec3 min = Vertices.front().Position;
    Vec3 max = min;
    for (const Vertex& vertex : Vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    return Bounds::FromCorners(min, max);
}

void Geometry::Clear() {
    Vertices.clear();
    Indices.clear();
}

Mesh::Mesh(Cinder::Geometry ready) : geometry(std::move(ready)), bounds(geometry.Measure()) {}

const Geometry& Mesh::Geometry() const {
    Make();
    return geometry;
}

const Bounds& Mesh::LocalBounds() const {
    Make();
    return bounds;
}

void Mesh::Make() const {
    if (!make) return;
    geometry = std::exchange(make, nullptr)();
    bounds = geometry.Measure();
}

}  // namespace Cinder
