#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Cinder {

class DynamicBody;

enum class CarState { Moving = 0, Car_In_Front = 1, People_In_Front = 2 };

class AIEntityComponent : public Component {};

/// A traffic car.
class AICarComponent final : public AIEntityComponent {
public:
    float MaxSpeed = 0;

    /// The seconds after which it gives up waiting and turns back; without any it waits for ever.
    std::optional<float> Patience;

    /// Found at creation; kinematic while the car drives.
    Ref<DynamicBody> PhysicsBody;
    float CurrentSpeed = 0;
    Cinder::CarState CarState = Cinder::CarState::Moving;

    /// With the object of the fire engine that hit it.
    Event<AICarComponent&, SceneObject&> OnPlayerCollision;

    void OnCreate() override;
    void OnContactBegin(SceneObject& other) override;
};

}  // namespace Cinder
