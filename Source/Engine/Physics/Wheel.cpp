/*
 * Lifts the hub along the object's up axis and turns it by roll and steering.
 */
#include "Engine/Physics/Wheel.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

Pose Wheel::WorldPose() const {
    return {Position() + Object().Up() * rise, Object().Rotation() * FromEuler({rollAngle, SteerAngle, 0})};
}

}  // namespace Cinder
