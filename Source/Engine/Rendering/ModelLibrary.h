#pragma once

#include <map>
#include <memory>

#include "Engine/Rendering/ModelFile.h"
#include "Engine/Rendering/Models.h"

namespace Cinder {

/// A node of a model with its colours chosen and all that it uses merged in.
struct ModelNode {
    std::string Name;
    Pose Place;
    std::shared_ptr<const Cinder::Mesh> Mesh;  ///< Null for a node without parts.
    std::optional<ModelMaterial> Material;
    std::vector<ModelNode> Children;
};

struct Model {
    ModelNode Root;
    std::vector<ModelBox> Colliders;

    /// Makes it in the scene; all that are made share the meshes.
    void Build(SceneObject& root) const;
};

/// Model definitions by name, and the models that have been assembled from them.
class ModelLibrary {
public:
    /// Every model file of the assets, read and checked on first use.
    static ModelLibrary& Shipped();

    void AddFile(std::string_view text, std::string_view file);

    /// Throws for the first model that uses an unknown model or parameter, or itself.
    void Check();

    const ModelDefinition* Find(std::string_view name) const;

    /// In the file's order.
    std::vector<std::string> NamesIn(std::string_view file) const;

    const Model& Get(std::string_view name, const ModelOptions& options = {});

private:
    std::vector<ModelDefinition> definitions;
    std::map<std::string, size_t, std::less<>> indexByName;
    std::map<std::string, Model, std::less<>> assembled;  // by name and colours
};

}  // namespace Cinder
