/*
 * As a zone unlocks, spawns a random person at each of its spawn points and sends them running to
 * a target point.
 */
#include "Scripts/Systems/Game/Zones/UnlockZonePeopleRunSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavAgent.h"
#include "Scripts/Components/RunningPeopleComponent.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Extensions/Markers.h"

namespace Cinder {

void UnlockZonePeopleRunSystem::OnInit() {
    targetPoints = TakeMarkedPoints(targetPointsParent.Get());
    for (const auto& zone : GameData->ExtinguishingProgress.UnlockableZones) {
        zone->OnZoneUnlock.Add(this, &UnlockZonePeopleRunSystem::OnZoneUnlock);
    }
}

void UnlockZonePeopleRunSystem::OnZoneUnlock(UnlockableZoneComponent& unlockableZoneComponent) {
    for (const Vec3& point : unlockableZoneComponent.PeopleSpawnPoints) {
        RunningPeopleComponent& person = Random().Pick(runningPeopleComponents).Spawn({.Position = point});
        person.AnimationRig->SetBool(person.RunBoolHash(), true);
        // Drawn anew for each person, so people from one zone can part ways or share a target.
        person.PathAgent->SetDestination(Random().Pick(targetPoints));
        // The person is removed 40 seconds after the spawn, whether or not the target was reached.
        person.After(personLifetime, [&person] { person.Object().Destroy(); });
    }
}

}  // namespace Cinder
