#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Cinder::Tornel {

class Bootstrap;

struct Framework {
    Tornel::Bootstrap& Bootstrap;

    /// The object of the one state, `Game`: add the systems to it, in their order.
    SceneObject& GameState;
};

/// Builds, on `root`, what every game scene starts through: the screen manager, Bootstrap with the installers of the
/// state, the player record and the injection, and the launch state.
Framework AddFramework(SceneObject& root);

}  // namespace Cinder::Tornel
