/*
 * Merges the model parts below an object into one new object, with one sub-mesh per material.
 * Merge collects the objects that carry parts, groups their geometry in world space by material,
 * joins the groups into a single mesh, and builds the object with the materials in the same order.
 * Colliders come along when generateColliders is set. The source objects are only read, so they
 * stay in the scene beside the result.
 */
#include "Scripts/Optimization/MeshMerger.h"

#include <algorithm>
#include <array>

#include "Engine/Rendering/ModelPart.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Optimization/CollidersCombiner.h"

namespace Cinder {
namespace {

using SubMeshInfo = MeshMerger::SubMeshInfo;

/// One material's run of a part's mesh: the whole mesh, or one of its sub-meshes.
struct Piece {
    SubMesh Range;
    std::shared_ptr<Material> Look;
};

std::vector<Piece> PiecesOf(const ModelPart& part) {
    const Geometry& geometry = part.Mesh()->Geometry();
    const auto& subMeshes = part.Mesh()->SubMeshes();
    if (part.SubMeshMaterials().empty()) {
        return {{{.IndexCount = static_cast<uint32_t>(geometry.Indices.size()),
                  .VertexCount = static_cast<uint32_t>(geometry.Vertices.size())},
                 part.Material()}};
    }
    std::vector<Piece> pieces;
    // Sub-mesh and material are paired by index, so a part needs at least as many materials as
    // sub-meshes.
    for (size_t i = 0; i < subMeshes.size(); ++i) pieces.push_back({subMeshes[i], part.SubMeshMaterials()[i]});
    return pieces;
}

std::vector<const ModelPart*> PartsOn(const SceneObject& object) {
    std::vector<const ModelPart*> parts;
    for (const auto& component : object.Components()) {
        if (const auto* part = dynamic_cast<const ModelPart*>(component.get())) parts.push_back(part);
    }
    return parts;
}

/// Adds a piece that has been put where its object stands in the world.
void AppendTo(SubMeshInfo& record, const Geometry& placed) {
    // Taken before the vertices are added: in a record that already holds 100 of them, index 3
    // becomes 103.
    const auto offset = static_cast<int>(record.Vertices.size());
    for (const Vertex& vertex : placed.Vertices) {
        record.Vertices.push_back(vertex.Position);
        record.UV.push_back(vertex.UV);
        record.Normals.push_back(vertex.Normal);
        // The four vertex lists grow together, because CreateMesh reads them with one index.
        record.Looks.push_back({vertex.Color, vertex.Glows, vertex.CastsShadow});
    }
    for (const uint32_t index : placed.Indices) record.TriangleIndexes.push_back(offset + static_cast<int>(index));
}

std::vector<SubMeshInfo> GroupByMaterial(std::span<SceneObject* const> targets) {
    std::vector<SubMeshInfo> records;
    Geometry placed;
    for (const SceneObject* target : targets) {
        for (const ModelPart* part : PartsOn(*target)) {
            for (const Piece& piece : PiecesOf(*part)) {
                // Materials are compared by pointer, so two equal but separate ones stay apart.
                auto found = std::ranges::find(records, piece.Look, &SubMeshInfo::VerticesMaterial);
                // Inserting may move the records, so found is taken anew from insert. New
                // materials go last, which orders the sub-meshes by first appearance.
                if (found == records.end()) found = records.insert(found, {.VerticesMaterial = piece.Look});
                placed.Clear();
                placed.Append(part->Mesh()->Geometry(), target->WorldMatrix(), piece.Range);
                AppendTo(*found, placed);
            }
        }
    }
    return records;
}

}  // namespace

SceneObject& MeshMerger::Merge(SceneObject& parent) const {
    const std::vector<SceneObject*> targets = GetTargetTranforms(std::array{&parent});
    CollidersCombiner combiner;
    if (generateColliders) {
        // Only objects with a model part are visited, so a collider on an object without one isn't
        // carried over.
        for (const SceneObject* target : targets) combiner.ReadColliders(*target);
    }
    const std::vector<SubMeshInfo> records = GroupByMaterial(targets);
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(records.size());
    // Same order as the records, because material i belongs to sub-mesh i.
    for (const SubMeshInfo& record : records) materials.push_back(record.VerticesMaterial);

    SceneObject* merged = nullptr;
    // The lambda moves the materials out, so it can run only once, and it has to run before Build
    // returns for merged to be set.
    Scene::Current().Build([&] {
        merged = &CreateMergedObject(CreateMesh(records), std::move(materials));
        combiner.AddCollidersTo(*merged);
    });
    return *merged;
}

std::vector<SceneObject*> MeshMerger::GetTargetTranforms(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*> targets;
    for (const SceneObject* object : objects) {
        for (const ModelPart* part : object->FindAllBelow<ModelPart>()) {
            // PartsOn visits each part of a target, so an object listed twice would be merged
            // twice. Comparing with the last entry is enough while the parts of one object follow
            // one another.
            if (targets.empty() || targets.back() != &part->Object()) targets.push_back(&part->Object());
        }
    }
    return targets;
}

std::shared_ptr<const Mesh> MeshMerger::CreateMesh(std::span<const SubMeshInfo> subMeshes) {
    Geometry merged;
    std::vector<SubMesh> ranges;
    for (const SubMeshInfo& record : subMeshes) {
        // The range starts at the sizes reached so far: after a record of 100 vertices and 300
        // indices, the next starts at vertex 100 and index 300.
        const SubMesh range{.IndexStart = static_cast<uint32_t>(merged.Indices.size()),
                            .IndexCount = static_cast<uint32_t>(record.TriangleIndexes.size()),
                            .FirstVertex = static_cast<uint32_t>(merged.Vertices.size()),
                            .VertexCount = static_cast<uint32_t>(record.Vertices.size())};
        for (size_t i = 0; i < record.Vertices.size(); ++i) {
            const VertexLook& look = record.Looks[i];
            merged.Vertices.push_back({.Position = record.Vertices[i],
                                       .Normal = record.Normals[i],
                                       .UV = record.UV[i],
                                       .Color = look.Color,
                                       .Glows = look.Glows,
                                       .CastsShadow = look.CastsShadow});
        }
        for (const int index : record.TriangleIndexes) {
            // Indices count from the start of the whole mesh, so 5 in that second record becomes
            // 105.
            merged.Indices.push_back(range.FirstVertex + static_cast<uint32_t>(index));
        }
        ranges.push_back(range);
    }
    auto mesh = std::make_shared<Mesh>(std::move(merged), std::move(ranges));
    mesh->Name = "Mesh";
    return mesh;
}

SceneObject& MeshMerger::CreateMergedObject(std::shared_ptr<const Mesh> mesh,
                                            std::vector<std::shared_ptr<Material>> materials) {
    SceneObject& merged = Scene::Current().Create("OptimizedMesh");
    merged.Add<ModelPart>(std::move(mesh), std::move(materials));
    return merged;
}

Vec3 MeshMerger::GetGlobalScale(const SceneObject& object) {
    return object.WorldScale();
}

}  // namespace Cinder
