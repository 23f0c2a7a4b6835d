/*
 * Grants a zone by telling the unlock system to force it open; unlockableZone must be set.
 */
#include "Scripts/Missions/MissionResults.h"

#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "Tornel/Bootstrap.h"

namespace Cinder {

void UnlockZoneResult::ReceiveResult() {
    Tornel::Bootstrap::GetSystem<UnlockZoneSystem>().ForceUnlockingZone(*unlockableZone, true, true);
}

}  // namespace Cinder
