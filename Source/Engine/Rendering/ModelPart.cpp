/*
 * Keeps a part's entry in the current scenery in step with whether it is enabled and hidden, and
 * answers questions about its bounds and visibility. A negative `entry` means it is not listed,
 * and removal resets it to -1 so that it is not removed twice.
 */
#include "Engine/Rendering/ModelPart.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Scenery.h"

namespace Cinder {

Bounds ModelPart::WorldBounds() const {
    return mesh->LocalBounds().Transformed(Position(), Object().Rotation(), Object().WorldScale());
}

bool ModelPart::HasMaterial() const {
    return material != nullptr ||
           std::ranges::any_of(subMeshMaterials, [](const auto& look) { return look != nullptr; });
}

bool ModelPart::IsVisible() const {
    const Camera* camera = Camera::FindMain();
    // Tests only the bounds against the view, so a part behind another still counts as visible.
    return IsDrawn() && camera != nullptr && camera->View().Touches(WorldBounds());
}

void ModelPart::OnEnable() {
    if (mesh == nullptr) throw NullReferenceError("A model part has no mesh");
    if (!subMeshMaterials.empty() && subMeshMaterials.size() != mesh->SubMeshes().size()) {
        throw std::invalid_argument("A model part needs one material for each sub-mesh");
    }
    if (!hidden) entry = Scenery::Current().Add(*this);
}

void ModelPart::SetHidden(bool value) {
    if (std::exchange(hidden, value) == value) return;
    if (hidden) {
        if (entry >= 0) Scenery::Current().Remove(std::exchange(entry, -1));
    } else if (IsLive()) {
        // A part that is not live waits for OnEnable, which checks its mesh and materials before
        // adding it.
        entry = Scenery::Current().Add(*this);
    }
}

void ModelPart::OnDisable() {
    if (entry >= 0) Scenery::Current().Remove(std::exchange(entry, -1));
}

void ModelPart::OnMoved() {
    if (entry >= 0) Scenery::Current().NoteMoved(entry);
}

}  // namespace Cinder
