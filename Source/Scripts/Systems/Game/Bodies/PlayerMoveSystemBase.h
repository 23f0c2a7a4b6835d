#pragma once

#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

/// Moves one of the bodies. Only PlayerMovementSystem calls these.
class PlayerMoveSystemBase : public Tornel::GameSystem {
public:
    /// One physics step under the player's control.
    virtual void Move() = 0;

    /// Control has passed to another body.
    virtual void OnMovingStop() {}
    virtual void ActivateExtinguisher() = 0;
    virtual void DeactivateExtinguisher() = 0;
};

}  // namespace Cinder
