/*
 * Switches the object first and raises the event second, so listeners see the new state.
 */
#include "Scripts/Components/HouseRoofComponent.h"

#include "Engine/Scene/SceneObject.h"

namespace Cinder {

void HouseRoofComponent::ChangeActive(bool value) {
    Object().SetActive(value);
    OnActiveChange.Raise(*this, value);
}

}  // namespace Cinder
