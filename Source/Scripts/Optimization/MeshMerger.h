#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

struct Material;

/// Bakes the meshes below an object into one new object with one mesh, which has a sub-mesh for each material. It does
/// nothing by itself, and the game has no need of it while the renderer batches what stands still.
class MeshMerger : public Component {
public:
    /// What the engine's vertex holds besides its place, normal and picture coordinates: the models' colours live
    /// there, not in materials.
    struct VertexLook {
        Rgba Color{255};
        bool Glows = false;
        bool CastsShadow = true;
    };

    /// All that is drawn with one material, in world space; the lists run in step, one entry a vertex.
    struct SubMeshInfo {
        std::vector<Vec3> Vertices;
        std::vector<Vec2> UV;
        std::vector<Vec4> Tangents;  ///< Left empty: the engine lights without them.
        std::vector<Vec3> Normals;
        std::vector<VertexLook> Looks;

        /// Count from the record's first vertex.
        std::vector<int> TriangleIndexes;
        std::shared_ptr<Material> VerticesMaterial;  ///< Null for plain vertex colours.
    };

    bool enabled = true;
    bool generateColliders = false;
    std::vector<Ref<SceneObject>> mergeObjectParents;

    /// The new object stands at the origin; the sources stay as they are.
    SceneObject& Merge(SceneObject& parent) const;

    /// Those of the objects and their descendants that carry a mesh, depth first.
    static std::vector<SceneObject*> GetTargetTranforms(std::span<SceneObject* const> objects);

    /// A mesh named "Mesh" with one sub-mesh for each record of `subMeshes`, which it lays one after another.
    static std::shared_ptr<const Mesh> CreateMesh(std::span<const SubMeshInfo> subMeshes);
    static SceneObject& CreateMergedObject(std::shared_ptr<const Mesh> mesh,
                                           std::vector<std::shared_ptr<Material>> materials);

    static Vec3 RotateAndScaleVerticle(Vec3 vertex, Quat rotation, Vec3 scale) { return rotation * (vertex * scale); }
    static Vec3 GetGlobalScale(const SceneObject& object);
};

}  // namespace Cinder
