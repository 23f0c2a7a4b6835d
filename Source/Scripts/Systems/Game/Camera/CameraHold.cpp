/*
 * Holds a preset by listening to the movement system's change event and setting its own again
 * whenever another comes in. Begin has to run before End, as it fetches the system that End uses.
 */
#include "Scripts/Systems/Game/Camera/CameraHold.h"

#include "Scripts/Systems/Game/Camera/CameraMovementSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void CameraHold::Begin(ICameraFollowProperties& preset) {
    cameraMovementSystem = Tornel::Bootstrap::GetSystem<CameraMovementSystem>();
    heldProperties = preset;
    blockedFollowProperties = nullptr;
    // Read before the next line replaces it.
    lastFollowProperties = cameraMovementSystem->FollowProperties();
    cameraMovementSystem->SetFollowProperties(heldProperties);
    cameraMovementSystem->OnPropertiesChange.Add(this, &CameraHold::BlockOtherPropertiesChanges);
}

void CameraHold::End() {
    // Stops listening first; otherwise the preset set below would be caught as a foreign one and
    // the held one put back.
    cameraMovementSystem->OnPropertiesChange.RemoveAll(this);
    if (blockedFollowProperties) {
        cameraMovementSystem->SetFollowProperties(blockedFollowProperties);
    } else if (cameraMovementSystem->FollowProperties() == heldProperties) {
        cameraMovementSystem->SetFollowProperties(lastFollowProperties);
    }
}

void CameraHold::BlockOtherPropertiesChanges(ICameraFollowProperties& requested) {
    // Setting the held preset below raises this same event again, and this check ends the
    // recursion.
    if (heldProperties == &requested) return;
    blockedFollowProperties = requested;
    cameraMovementSystem->SetFollowProperties(heldProperties);
}

}  // namespace Cinder
