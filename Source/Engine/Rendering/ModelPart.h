#pragma once

#include <memory>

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

    const std::shared_ptr<const Cinder::Mesh>& Mesh() const { return mesh; }
    const std::shared_ptr<Cinder::Material>& Material() const { return material; }

    Bounds WorldBounds() const;

    /// Live and within the main camera's view; the same with and without a window.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoved() override;

    std::shared_ptr<const Cinder::Mesh> mesh;
    std::shared_ptr<Cinder::Material> material;
    int entry = -1;  // in the scene's Scenery, while live
};

}  // namespace Cinder
