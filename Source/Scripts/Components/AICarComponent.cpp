/*
 * Reports a traffic car's contacts to its listeners, but only those with an object on which a
 * FireCar is found; other contacts are dropped.
 */
#include "Scripts/Components/AICarComponent.h"

#include "Engine/Physics/DynamicBody.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/FireCar.h"

namespace Cinder {

void AICarComponent::OnCreate() {
    PhysicsBody = Object().Get<DynamicBody>();
}

void AICarComponent::OnContactBegin(SceneObject& other) {
    if (other.Find<FireCar>() != nullptr) OnPlayerCollision.Raise(*this, other);
}

}  // namespace Cinder
