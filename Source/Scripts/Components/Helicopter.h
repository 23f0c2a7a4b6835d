#pragma once

#include "Scripts/Components/Player.h"

namespace Cinder {

class DynamicBody;

/// The body that the helicopter booster lends.
class Helicopter : public Player {
public:
    Helicopter() { CurrentControl = Cinder::CurrentControl::Helicopter_Player; }

    Ref<DynamicBody> PhysicsBody;
    Ref<SceneObject> UpPropeller;
    Ref<SceneObject> BackPropeller;

    Vec3 Velocity() const override;
};

}  // namespace Cinder
