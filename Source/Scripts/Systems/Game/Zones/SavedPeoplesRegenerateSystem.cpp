/*
 * When a zone regenerates, puts a new random person at the start position of each of its entries
 * and marks the entry as not completed. Left set, that mark would make SavedPeoplesHandleSystem
 * treat the new person as rescued.
 */
#include "Scripts/Systems/Game/Zones/SavedPeoplesRegenerateSystem.h"

#include "Engine/Core/Random.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/Components/SavedPeoplesZoneComponent.h"

namespace Cinder {

void SavedPeoplesRegenerateSystem::OnInit() {
    for (SavedPeoplesZoneComponent* zone : Scene::Current().FindAll<SavedPeoplesZoneComponent>()) {
        zone->OnRegenerate.Add(this, &SavedPeoplesRegenerateSystem::Regenerate);
    }
}

void SavedPeoplesRegenerateSystem::Regenerate(SavedPeoplesZoneComponent& zoneComponent) {
    for (FireSourcesLockedPeople& lockedPeople : zoneComponent.FireSourcesLockedPeoples) {
        // Must come before the spawn, which overwrites the only reference used here to reach the
        // old person.
        lockedPeople.SavedPeopleComponent->Object().Destroy();
        lockedPeople.SavedPeopleComponent = Random().Pick(peoples).Spawn({
            .Parent = lockedPeople.StartParent.Get(),
            .Position = lockedPeople.StartPosition.Position,
            .Rotation = lockedPeople.StartPosition.Rotation,
        });
        lockedPeople.Completed = false;
    }
}

}  // namespace Cinder
