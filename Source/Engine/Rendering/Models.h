#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

class SceneObject;

struct ModelOptions {
    /// Palette colours for the model's colour parameters, as in {{"wall", "mint"}, {"roof", "slate-1"}}.
    std::vector<std::pair<std::string, std::string>> Colors;
};

/// A collider box that a model asks for, in the space of the model's root.
struct ModelBox {
    Vec3 Center;
    Vec3 Size;
    Quat Rotation;
    int Layer = 0;
    std::string Name;  ///< Empty unless the model gives one.
};

/// The models of the files below "Models" in the assets; docs/models.md gives their format. The files are read on
/// first use. A wrong file, an unknown model, parameter or colour throws AssetError.
namespace Models {

/// Puts the model's own parts on `root` as a ModelPart, and makes its nodes as objects below `root`.
void Build(std::string_view name, SceneObject& root, const ModelOptions& options = {});

const std::vector<ModelBox>& Colliders(std::string_view name);
bool Exists(std::string_view name);

}  // namespace Models
}  // namespace Cinder
