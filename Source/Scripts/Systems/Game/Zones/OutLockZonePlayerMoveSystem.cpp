/*
 * When a VIP zone locks, tests the engine and the firefighter against its bounds one by one, and
 * moves whichever overlaps to the zone's outside point. Either can be moved without the other.
 */
#include "Scripts/Systems/Game/Zones/OutLockZonePlayerMoveSystem.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Components/UnlockableZoneComponent.h"

namespace Cinder {

void OutLockZonePlayerMoveSystem::OnInit() {
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        if (zone->IsVip()) zone->OnZoneLock.Add(this, &OutLockZonePlayerMoveSystem::OnZoneLock);
    }
}

bool OutLockZonePlayerMoveSystem::PlayerInZoneBounds(const Bounds& playerBounds,
                                                     const UnlockableZoneComponent& unlockableZone) {
    return playerBounds.Overlaps(unlockableZone.Bounds);
}

void OutLockZonePlayerMoveSystem::OnZoneLock(UnlockableZoneComponent& unlockableZone) {
    const Vec3 outside = unlockableZone.MoveOutLockZonePoint->Position();
    SceneObject& car = PlayerControlsData->FireCarPlayer->Object();
    if (PlayerInZoneBounds(car.Get<Collider>().WorldBounds(), unlockableZone)) car.SetPosition(outside);

    // Taken at ground level: a firefighter who is parked below it during a flight comes back up in the same place.
    RunningPlayer& runner = *PlayerControlsData->RunningPlayer;
    // With the centre at 1 and a half-height of 1, the box spans 0 to 2 whatever height the runner
    // is at.
    const Bounds runnerBounds{{runner.Position().x, runnerExtents.y, runner.Position().z}, runnerExtents};
    // The offset applies even when the engine stayed where it was, so the runner doesn't depend on
    // the test above.
    if (PlayerInZoneBounds(runnerBounds, unlockableZone)) runner.SetPosition(outside + runnerOffset);
}

}  // namespace Cinder
