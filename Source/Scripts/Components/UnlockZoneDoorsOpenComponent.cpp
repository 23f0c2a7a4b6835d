/*
 * Fetches the zone component from its own object at creation, so that nobody has to set it by
 * hand.
 */
#include "Scripts/Components/UnlockZoneDoorsOpenComponent.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {

void UnlockZoneDoorsOpenComponent::OnCreate() {
    UnlockableZoneComponent = Object().Get<Cinder::UnlockableZoneComponent>();
}

}  // namespace Cinder
