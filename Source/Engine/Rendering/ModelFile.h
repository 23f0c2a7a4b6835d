#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ShapeReader.h"

namespace Cinder {

/// A colour as a model file names it: one of the palette, or a shade of one of the model's parameters.
struct ModelColor {
    Color Fixed{1};
    std::optional<size_t> Parameter;
    int Shade = 0;

    Color Resolve(const std::vector<Color>& arguments) const;
};

/// Where one copy of a line goes.
struct ModelPlacement {
    Mat4 Matrix{1};
    Vec3 Flip{1};  ///< -1 along each axis that mirrors have turned over.

    ModelPlacement operator*(const ModelPlacement& inner) const { return {Matrix * inner.Matrix, Flip * inner.Flip}; }
};

struct ModelMaterial {
    bool Unlit = false;
    Cinder::Blending Blending = Blending::Opaque;
    float Alpha = 1;
};

/// One line of a model, with the lines below it.
struct ModelItem {
    enum class Kind { Part, Collider, Group, Node, Use };

    Kind Is = Kind::Group;
    int Line = 0;
    std::vector<ModelPlacement> Copies;
    std::vector<ModelItem> Children;

    /// Of a used model, of a collider, or of a node's copies in turn.
    std::vector<std::string> Names;

    PosedShape Form;
    ModelColor BottomColor;
    std::optional<ModelColor> TopColor;
    std::optional<int> ColliderLayer;

    std::optional<ModelMaterial> Material;
    std::vector<std::pair<std::string, ModelColor>> Arguments;
};

struct ModelDefinition {
    std::string Name;
    std::string File;
    int Line = 0;
    std::vector<std::string> Parameters;
    std::vector<Color> Defaults;
    std::vector<ModelItem> Items;

    std::optional<size_t> FindParameter(std::string_view name) const;
};

/// Reads the text of a model file. Whether the models that it uses exist is not its concern.
std::vector<ModelDefinition> ParseModelFile(std::string_view text, std::string_view file);

}  // namespace Cinder
