#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Cinder {

class Material;

/// A zone's label on the ground, whose texture scrolls.
class GameZoneTextComponent final : public Component {
public:
    std::shared_ptr<Material> TargetMaterial;
};

}  // namespace Cinder
