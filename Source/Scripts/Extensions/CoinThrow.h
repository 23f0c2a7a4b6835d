#pragma once

#include "Engine/Math/Math.h"

namespace Cinder {

class SceneObject;
class TransformKinematicMover;

/// How a coin flies over the screen, in canvas units.
struct CoinThrow {
    float LaunchSpeed = 0;
    float TopSpeed = 0;
    float Pull = 0;

    /// Sends a coin off a little to one side of its target, so that a stream of them fans out. It forgets the
    /// listeners of its last flight.
    void Launch(TransformKinematicMover& coin, Vec2 start, SceneObject& target) const;
};

}  // namespace Cinder
