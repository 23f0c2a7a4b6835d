/*
 * Assembles model definitions into trees of nodes with finished meshes, keeps the results, and
 * builds them into the scene. Get looks for a kept model first; otherwise an assembler walks the
 * definition, following copies, groups and uses. Parts are merged into the mesh of the nearest
 * node above them, and colliders are gathered in one list in the root's space. A scope carries the
 * colours and the chain of users, and a target carries the node being filled. Files must be added
 * before a model that needs them is asked for.
 */
#include "Engine/Rendering/ModelLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Core/Asset.h"
#include "Engine/Rendering/ModelPart.h"
#include "Engine/Rendering/Palette.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {
namespace {

constexpr std::string_view folder = "Models";

[[noreturn]] void Fail(const ModelDefinition& model, int line, std::string_view expected) {
    throw AssetError(model.File, fmt::format("line {}", line), expected);
}

// Finds a parameter of `model`, but reports a failure at `line` of `user`, where the wrong name
// was written.
size_t ParameterOf(const ModelDefinition& model, std::string_view name, const ModelDefinition& user, int line) {
    const auto parameter = model.FindParameter(name);
    if (!parameter) Fail(user, line, fmt::format("a colour parameter of {}, not \"{}\"", model.Name, name));
    return *parameter;
}

/// The position and rotation of a placement, without its scale and mirroring.
Pose PoseOf(const ModelPlacement& placement) {
    // A mirrored matrix is no rotation, so its axes are flipped back first. For a node at 2,0,0
    // turned 30 degrees about y, mirror=x gives the position -2,0,0 and a turn of -30 degrees.
    // Flipping the axes leaves the position column alone.
    const Mat4 unmirrored = glm::scale(placement.Matrix, placement.Flip);
    return {Vec3(unmirrored[3]), LookRotation(Vec3(unmirrored[2]), Vec3(unmirrored[1]))};
}

Mat4 MatrixOf(const Pose& pose) {
    return glm::translate(Mat4(1), pose.Position) * glm::mat4_cast(pose.Rotation);
}

/// Turns a definition into a model, following its copies and uses.
class Assembler {
public:
    explicit Assembler(const ModelLibrary& source) : library(source) {}

    // Moves the colliders out at the end, so an assembler serves for one model.
    Model Assemble(const ModelDefinition& definition, const std::vector<Color>& colors) {
        Model model;
        FillNode(model.Root, Mat4(1), definition.Items, {}, {definition, colors});
        model.Colliders = std::move(colliders);
        return model;
    }

private:
    /// The definition whose lines are being followed, and through which others it was reached.
    struct Scope {
        // Scopes hold references and live on the stack of the calls that follow them, so none may
        // be kept after those calls return.
        const ModelDefinition& Definition;
        const std::vector<Color>& Colors;
        const Scope* User = nullptr;
    };

    /// The node that is being filled.
    struct Target {
        ModelNode& Node;
        Mat4 ToRoot;
        MeshRecipe Recipe;
    };

    void FillNode(ModelNode& node, const Mat4& toRoot, const std::vector<ModelItem>& items,
                  const ModelPlacement& placement, const Scope& scope) {
        Target target{node, toRoot};
        AddItems(items, placement, scope, target);
        // A node without parts keeps a null mesh, and BuildNode then gives it no model part.
        if (!target.Recipe.IsEmpty()) node.Mesh = std::move(target.Recipe).ToMesh();
    }

    // `outer` is the placement within the target's node. Groups and uses pass the same target on,
    // so their parts end up in its mesh; only a node opens a new target. Nested copies multiply: a
    // group with 3 copies around a part with 4 adds 12 shapes.
    void AddItems(const std::vector<ModelItem>& items, const ModelPlacement& outer, const Scope& scope,
                  Target& target) {
        for (const ModelItem& item : items) {
            for (size_t copy = 0; copy < item.Copies.size(); ++copy) {
                const ModelPlacement placement = outer * item.Copies[copy];
                switch (item.Is) {
                    case ModelItem::Kind::Part: AddPart(item, placement, scope, target); break;
                    case ModelItem::Kind::Group: AddItems(item.Children, placement, scope, target); break;
                    case ModelItem::Kind::Node: AddNode(item, copy, placement, scope, target); break;
                    case ModelItem::Kind::Use: AddUse(item, placement, scope, target); break;
                    case ModelItem::Kind::Collider: break;
                }
                // Outside the switch because a solid part needs both its shape and a box. ToRoot
                // carries the placement from the node's space into the root's.
                if (item.ColliderLayer) AddCollider(item, ModelPlacement{target.ToRoot} * placement);
            }
        }
    }

    static void AddPart(const ModelItem& item, const ModelPlacement& placement, const Scope& scope, Target& target) {
        // Works on a copy, since the same item is coloured anew for each use of its model.
        Shape shape = item.Form.Shape;
        shape.Color = item.BottomColor.Resolve(scope.Colors);
        if (item.TopColor) shape.TopColor = item.TopColor->Resolve(scope.Colors);
        target.Recipe.Add(std::move(shape), placement.Matrix * item.Form.Pose);
    }

    void AddNode(const ModelItem& item, size_t copy, const ModelPlacement& placement, const Scope& scope,
                 Target& target) {
        // The modulo serves both allowed cases: one name goes to all copies, and a full list gives
        // each copy its own.
        ModelNode node{
            .Name = item.Names[copy % item.Names.size()], .Place = PoseOf(placement), .Material = item.Material};
        const Mat4 toParent = MatrixOf(node.Place);
        // A node's place holds only position and rotation. What remains of the placement, its
        // scale and mirroring, goes down into the contents, so a node scaled by 2 has an unscaled
        // place and geometry twice as large.
        const ModelPlacement contents = ModelPlacement{glm::inverse(toParent)} * placement;
        FillNode(node, target.ToRoot * toParent, item.Children, contents, scope);
        target.Node.Children.push_back(std::move(node));
    }

    void AddUse(const ModelItem& item, const ModelPlacement& placement, const Scope& scope, Target& target) {
        const std::string& name = item.Names.front();
        const ModelDefinition* used = library.Find(name);
        if (used == nullptr) Fail(scope.Definition, item.Line, fmt::format("the name of a model, not \"{}\"", name));
        // Walks up the chain of users by address. Without this, a model that reaches itself, as
        // when A uses B and B uses A, would recurse without end. Using one model twice side by
        // side is allowed.
        for (const Scope* user = &scope; user != nullptr; user = user->User) {
            if (&user->Definition == used) Fail(scope.Definition, item.Line, "a model that does not use this one");
        }
        // Defaults were resolved when the file was read, so an argument replaces just its own
        // parameter; another whose default was a shade of it keeps the old colour.
        std::vector<Color> colors = used->Defaults;
        for (const auto& [parameter, color] : item.Arguments) {
            colors[ParameterOf(*used, parameter, scope.Definition, item.Line)] = color.Resolve(scope.Colors);
        }
        // `colors` must outlive this call, as the new scope only refers to it.
        AddItems(used->Items, placement, {*used, colors, &scope}, target);
    }

    void AddCollider(const ModelItem& item, const ModelPlacement& inRoot) {
        const Bounds bounds = item.Form.Shape.LocalBounds();
        // Moves the origin to the middle of the shape's bounds, so that the pose found below is
        // that of the box's centre.
        const ModelPlacement box = inRoot * ModelPlacement{glm::translate(item.Form.Pose, bounds.Center)};
        // The lengths of the axes give the scale and stay positive under mirroring. An extent of
        // 0.5 with a scale of 3 gives a size of 3.
        const Vec3 scale{glm::length(box.Matrix[0]), glm::length(box.Matrix[1]), glm::length(box.Matrix[2])};
        const Pose pose = PoseOf(box);
        colliders.push_back({.Center = pose.Position,
                             .Size = bounds.Extents * 2.0f * scale,
                             .Rotation = pose.Rotation,
                             .Layer = *item.ColliderLayer,
                             .Name = item.Names.empty() ? "" : item.Names.front()});
    }

    const ModelLibrary& library;
    std::vector<ModelBox> colliders;
};

std::shared_ptr<Material> MakeMaterial(const ModelMaterial& settings) {
    auto material = std::make_shared<Material>();
    material->Color.a = settings.Alpha;
    material->Unlit = settings.Unlit;
    material->Blending = settings.Blending;
    return material;
}

void BuildNode(const ModelNode& node, SceneObject& object) {
    // Each build makes new materials but shares the mesh. A child does not inherit its parent's
    // material; without settings of its own it gets null.
    if (node.Mesh) object.Add<ModelPart>(node.Mesh, node.Material ? MakeMaterial(*node.Material) : nullptr);
    for (const ModelNode& child : node.Children) {
        SceneObject& childObject = object.AddChild(child.Name, child.Place.Position);
        childObject.SetLocalRotation(child.Place.Rotation);
        BuildNode(child, childObject);
    }
}

}  // namespace

void Model::Build(SceneObject& root) const {
    // The root node's name and place are not applied, so `root` stays where the caller put it.
    BuildNode(Root, root);
}

ModelLibrary& ModelLibrary::Shipped() {
    static ModelLibrary shipped = [] {
        ModelLibrary library;
        for (const std::string& file : Assets::List(folder, ".model")) library.AddFile(Assets::ReadText(file), file);
        // Checked only after the last file is in, so a model may use one from a file listed later.
        library.Check();
        return library;
    }();
    return shipped;
}

void ModelLibrary::AddFile(std::string_view text, std::string_view file) {
    for (ModelDefinition& definition : ParseModelFile(text, file)) {
        if (const ModelDefinition* other = Find(definition.Name)) {
            Fail(definition, definition.Line, fmt::format("a new name; {} has a model {}", other->File, other->Name));
        }
        // The index is noted before the move empties the definition. Indexes are stored because
        // push_back may move the definitions, which also ends the life of pointers from Find.
        indexByName[definition.Name] = definitions.size();
        definitions.push_back(std::move(definition));
    }
}

void ModelLibrary::Check() {
    // Assembling is the check, and it leaves each model ready with its default colours.
    for (const ModelDefinition& definition : definitions) Get(definition.Name);
}

const ModelDefinition* ModelLibrary::Find(std::string_view name) const {
    const auto found = indexByName.find(name);
    return found == indexByName.end() ? nullptr : &definitions[found->second];
}

std::vector<std::string> ModelLibrary::NamesIn(std::string_view file) const {
    std::vector<std::string> names;
    for (const ModelDefinition& definition : definitions) {
        if (definition.File == file) names.push_back(definition.Name);
    }
    return names;
}

// The key joins name and colour choices, as in "crate wood=red", so each choice is assembled once.
// The returned reference outlasts later calls, since a map does not move its elements. If
// assembling throws, nothing is kept.
const Model& ModelLibrary::Get(std::string_view name, const ModelOptions& options) {
    std::string key(name);
    for (const auto& [parameter, color] : options.Colors) key.append(" ").append(parameter).append("=").append(color);
    if (const auto found = assembled.find(key); found != assembled.end()) return found->second;

    const ModelDefinition* definition = Find(name);
    if (definition == nullptr) throw AssetError(folder, "", fmt::format("a model \"{}\"", name));
    std::vector<Color> colors = definition->Defaults;
    for (const auto& [parameter, color] : options.Colors) {
        colors[ParameterOf(*definition, parameter, *definition, definition->Line)] = Palette::Get(color);
    }
    return assembled.emplace(std::move(key), Assembler(*this).Assemble(*definition, colors)).first->second;
}

}  // namespace Cinder
