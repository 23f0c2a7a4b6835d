/*
 * Launches a coin toward a target with a random sideways turn, leaving the rest of the flight to
 * its mover.
 */
#include "Scripts/Extensions/CoinThrow.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/TransformKinematicMover.h"

namespace Cinder {

void CoinThrow::Launch(TransformKinematicMover& coin, Vec2 start, SceneObject& target) const {
    constexpr float spread = 40;  // degrees to either side
    const Quat aside = AngleAxis(Random().Float(-spread, spread), Axis::Forward);

    // The position comes first because the launch direction is measured from it. The flight
    // settings follow ResetMover so that the reset cannot overwrite them.
    coin.Object().SetPosition(Vec3(start, 0));
    coin.ResetMover();
    coin.Target = target;
    coin.VelocityLimit = TopSpeed;
    coin.VelocityChangeMultiplier = Pull;
    coin.CurrentVelocity = aside * Normalized(target.Position() - coin.Position()) * LaunchSpeed;
    coin.StartMove();
}

}  // namespace Cinder
