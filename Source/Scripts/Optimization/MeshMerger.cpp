#include "Scripts/Optimization/MeshMerger.h"

#include <algorithm>
#include <array>

#include "Engine/Rendering/ModelPart.h"
#include "Engine/Scene/Scene.h"
#include "Scripts/Optimization/CollidersCombiner.h"

namespace Cinder {
namespace {

using SubMeshInfo = MeshMerger::SubMeshInfo;

std::vector<SubMeshInfo> GroupByMaterial(const SceneObject& parent) {
    std::vector<SubMeshInfo> subMeshes;
    for (const ModelPart* part : parent.FindAllBelow<ModelPart>()) {
        auto found = std::ranges::find(subMeshes, part->Material(), &SubMeshInfo::VerticesMaterial);
        if (found == subMeshes.end()) found = subMeshes.insert(found, {.VerticesMaterial = part->Material()});
        found->Triangles.Append(part->Mesh()->Geometry(), part->Object().WorldMatrix());
    }
    return subMeshes;
}

}  // namespace

SceneObject& MeshMerger::Merge(SceneObject& parent) const {
    CollidersCombiner combiner;
    if (generateColliders) {
        for (const SceneObject* target : GetTargetTranforms(std::array{&parent})) combiner.ReadColliders(*target);
    }
    SceneObject* merged = nullptr;
    Scene::Current().Build([&] {
        merged = &CreateMergedObject(GroupByMaterial(parent));
        combiner.AddCollidersTo(*merged);
    });
    return *merged;
}

std::vector<SceneObject*> MeshMerger::GetTargetTranforms(std::span<SceneObject* const> objects) {
    std::vector<SceneObject*> targets;
    for (const SceneObject* object : objects) {
        for (const ModelPart* part : object->FindAllBelow<ModelPart>()) {
            if (targets.empty() || targets.back() != &part->Object()) targets.push_back(&part->Object());
        }
    }
    return targets;
}

std::shared_ptr<const Mesh> MeshMerger::CreateMesh(Geometry triangles) {
    return std::make_shared<const Mesh>(std::move(triangles));
}

SceneObject& MeshMerger::CreateMergedObject(std::vector<SubMeshInfo> subMeshes) {
    SceneObject& merged = Scene::Current().Create("OptimizedMesh");
    for (SubMeshInfo& subMesh : subMeshes) {
        merged.Add<ModelPart>(CreateMesh(std::move(subMesh.Triangles)), std::move(subMesh.VerticesMaterial));
    }
    return merged;
}

Vec3 MeshMerger::GetGlobalScale(const SceneObject& object) {
    return object.WorldScale();
}

}  // namespace Cinder
