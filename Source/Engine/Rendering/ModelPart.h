#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Component.h"

namespace Cinder {

class Mesh;
struct Material;

/// Draws a mesh where its object is, while it is live. Parts that stand still are batched by themselves, and leave
/// their batch when they are moved, scaled or hidden.
class ModelPart : public Component {
public:
    /// Without a material it shows its vertex colours in the sun, which is by far the cheapest.
    explicit ModelPart(std::shared_ptr<const Cinder::Mesh> shape, std::shared_ptr<Cinder::Material> look = nullptr)
        : mesh(std::move(shape)), material(std::move(look)) {}

    /// Draws each sub-mesh of the mesh with the material in the same place, a null one as plain vertex colours.
    ModelPart(std::shared_ptr<const Cinder::Mesh> shape, std::vector<std::shared_ptr<Cinder::Material>> looks)
        : mesh(std::move(shape)), subMeshMaterials(std::move(looks)) {}

    const std::shared_ptr<const Cinder::Mesh>& Mesh() const { return mesh; }

    /// That of a part drawn whole; null for one with sub-meshes.
    const std::shared_ptr<Cinder::Material>& Material() const { return material; }

    /// One for each sub-mesh, or none.
    const std::vector<std::shared_ptr<Cinder::Material>>& SubMeshMaterials() const { return subMeshMaterials; }

    /// Whether any of it is drawn with a material, which keeps it out of the batches.
    bool HasMaterial() const;

    Bounds WorldBounds() const;

    /// Live, not hidden and within the main camera's view; the same with and without a window.
    bool IsVisible() const;

    /// A hidden part is neither drawn nor casts a shadow, but stays live: whatever else its object does goes on.
    void SetHidden(bool value);
    bool IsHidden() const { return hidden; }
    /// Drawn: live and not hidden.
    bool IsDrawn() const { return entry >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoved() override;

    std::shared_ptr<const Cinder::Mesh> mesh;
    std::shared_ptr<Cinder::Material> material;
    std::vector<std::shared_ptr<Cinder::Material>> subMeshMaterials;
    int entry = -1;  // in the scene's Scenery, while live and not hidden
    bool hidden = false;
};

}  // namespace Cinder
