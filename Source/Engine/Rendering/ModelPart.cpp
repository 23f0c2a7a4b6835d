#include "Engine/Rendering/ModelPart.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Scenery.h"

namespace Cinder {

Bounds ModelPart::WorldBounds() const {
    return mesh->LocalBounds().Transformed(Position(), Object().Rotation(), Object().WorldScale());
}

bool ModelPart::IsVisible() const {
    const Camera* camera = Camera::FindMain();
    return IsLive() && camera != nullptr && camera->View().Touches(WorldBounds());
}

void ModelPart::OnEnable() {
    if (mesh == nullptr) throw NullReferenceError("A model part has no mesh");
    entry = Scenery::Current().Add(*this);
}

void ModelPart::OnDisable() {
    if (entry >= 0) Scenery::Current().Remove(std::exchange(entry, -1));
}

void ModelPart::OnMoved() {
    if (entry >= 0) Scenery::Current().NoteMoved(entry);
}

}  // namespace Cinder
