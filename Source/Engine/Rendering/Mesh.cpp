/*
 * Joins, measures and checks triangle geometry, and lets a mesh put off its making until it is
 * first needed. Append copies a piece, or one part of it, to the end of a geometry, moved by a
 * matrix and with its indices renumbered. The accessors of Mesh call Make first, so geometry and
 * bounds must not be read directly while a making function is still waiting.
 */
#include "Engine/Rendering/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Cinder {
namespace {

bool Fits(const Geometry& geometry, const SubMesh& part) {
    // Widened to size_t so that start plus count cannot wrap around in 32 bits. The ranges are
    // checked before the iterators below are formed from them.
    if (part.IndexCount % 3 != 0 || part.IndexStart + size_t{part.IndexCount} > geometry.Indices.size() ||
        part.FirstVertex + size_t{part.VertexCount} > geometry.Vertices.size()) {
        return false;
    }
    const auto first = geometry.Indices.begin() + part.IndexStart;
    return std::all_of(first, first + part.IndexCount, [&part](uint32_t index) {
        // The first test keeps the subtraction from wrapping. With FirstVertex 10 and VertexCount
        // 4, indices 10 to 13 pass.
        return index >= part.FirstVertex && index - part.FirstVertex < part.VertexCount;
    });
}

}  // namespace

void Geometry::Append(const Geometry& piece, const Mat4& placement) {
    Append(piece, placement,
           {.IndexCount = static_cast<uint32_t>(piece.Indices.size()),
            .VertexCount = static_cast<uint32_t>(piece.Vertices.size())});
}

void Geometry::Append(const Geometry& piece, const Mat4& placement, const SubMesh& part) {
    const glm::mat3 axes(placement);
    const Vec3 origin(placement[3]);
    const bool mirrors = glm::determinant(axes) < 0;

    // The cofactors turn normals as the inverse transpose would, and exist also for a scale of zero.
    const glm::mat3 normalAxes =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (mirrors ? -1.0f : 1.0f);

    const auto firstVertex = static_cast<uint32_t>(Vertices.size());
    const auto vertices = piece.Vertices.begin() + part.FirstVertex;
    Vertices.insert(Vertices.end(), vertices, vertices + part.VertexCount);
    Vec3 lastNormal(0);
    Vec3 turnedNormal(0);
    for (size_t i = firstVertex; i < Vertices.size(); ++i) {
        Vertex& vertex = Vertices[i];
        vertex.Position = axes * vertex.Position + origin;
        // Compares the normals as they were before turning, so a run of equal ones is turned once.
        // Starting from zero is right too, as a zero normal stays zero.
        if (vertex.Normal != lastNormal) {  // The corners of a face follow each other.
            lastNormal = vertex.Normal;
            const Vec3 turned = normalAxes * lastNormal;
            const float length = glm::length(turned);
            // A scale that flattens the piece can leave no normal; zero then stands in for a
            // division by zero.
            turnedNormal = length > 0 ? turned / length : Vec3(0);
        }
        vertex.Normal = turnedNormal;
    }

    const size_t firstIndex = Indices.size();
    const auto indices = piece.Indices.begin() + part.IndexStart;
    Indices.insert(Indices.end(), indices, indices + part.IndexCount);
    // From the piece's numbering to this geometry's: index 12 of a part that starts at vertex 10,
    // appended after 100 vertices, becomes 102.
    for (size_t i = firstIndex; i < Indices.size(); ++i) Indices[i] = Indices[i] - part.FirstVertex + firstVertex;
    if (mirrors) {
        // Mirroring reverses the winding; swapping two corners of each triangle turns its front
        // outward again.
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

// Measures the member, since `ready` has been moved from. This needs geometry to be declared
// before bounds, as members are initialised in order of declaration.
Mesh::Mesh(Cinder::Geometry ready) : geometry(std::move(ready)), bounds(geometry.Measure()) {}

Mesh::Mesh(Cinder::Geometry ready, std::vector<SubMesh> parts) : Mesh(std::move(ready)) {
    // Each part is checked by itself; parts may overlap or leave triangles out.
    if (!std::ranges::all_of(parts, [this](const SubMesh& part) { return Fits(geometry, part); })) {
        throw std::invalid_argument("A sub-mesh reaches beyond its mesh");
    }
    subMeshes = std::move(parts);
}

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
    // Empties `make` before the function runs, so that later calls return at once and whatever it
    // captured is released afterwards.
    geometry = std::exchange(make, nullptr)();
    bounds = geometry.Measure();
}

}  // namespace Cinder
