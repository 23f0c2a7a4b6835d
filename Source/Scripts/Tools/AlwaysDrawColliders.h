#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Marks an object whose colliders an editor should always draw. It does nothing while the game runs.
class AlwaysDrawColliders final : public Component {};

}  // namespace Cinder
