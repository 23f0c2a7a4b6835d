/*
 * Passes each call on to the one shipped library, where Find may give null, so Exists can test a
 * name without asking for the model.
 */
#include "Engine/Rendering/Models.h"

#include "Engine/Rendering/ModelLibrary.h"

namespace Cinder::Models {

void Build(std::string_view name, SceneObject& root, const ModelOptions& options) {
    ModelLibrary::Shipped().Get(name, options).Build(root);
}

const std::vector<ModelBox>& Colliders(std::string_view name) {
    return ModelLibrary::Shipped().Get(name).Colliders;
}

bool Exists(std::string_view name) {
    return ModelLibrary::Shipped().Find(name) != nullptr;
}

}  // namespace Cinder::Models
