/*
 * Ends a disabled helper's job; its agent, if any, halts by being sent to where it stands.
 */
#include "Scripts/Components/Helper.h"

#include "Engine/Navigation/NavAgent.h"

namespace Cinder {

void Helper::OnDisable() {
    TargetFireSource = nullptr;
    AttachementFireZones.clear();
    if (PathAgent) PathAgent->SetDestination(Position());
}

}  // namespace Cinder
