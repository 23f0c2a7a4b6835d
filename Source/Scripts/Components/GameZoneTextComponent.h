#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

struct Material;

/// A zone's label on the ground, whose texture scrolls.
class GameZoneTextComponent final : public Component {
public:
    Ref<Material> TargetMaterial;
};

}  // namespace Cinder
