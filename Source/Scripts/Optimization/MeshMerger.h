#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

struct Material;

/// Bakes the meshes below an object into one new object with a mesh for each material. It does nothing by itself, and
/// the game has no need of it while the renderer batches what stands still.
class MeshMerger : public Component {
public:
    /// All that is drawn with one material, in world space.
    struct SubMeshInfo {
        std::shared_ptr<Material> VerticesMaterial;  ///< Null for plain vertex colours.
        Geometry Triangles;
    };

    bool enabled = true;
    bool generateColliders = false;
    std::vector<Ref<SceneObject>> mergeObjectParents;

    /// The new object stands at the origin; the sources stay as they are.
    SceneObject& Merge(SceneObject& parent) const;

    /// Those of the objects and their descendants that carry a mesh, depth first.
    static std::vector<SceneObject*> GetTargetTranforms(std::span<SceneObject* const> objects);

    static std::shared_ptr<const Mesh> CreateMesh(Geometry triangles);
    static SceneObject& CreateMergedObject(std::vector<SubMeshInfo> subMeshes);

    static Vec3 RotateAndScaleVerticle(Vec3 vertex, Quat rotation, Vec3 scale) { return rotation * (vertex * scale); }
    static Vec3 GetGlobalScale(const SceneObject& object);
};

}  // namespace Cinder
