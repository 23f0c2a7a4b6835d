/*
 * Announces a trapped person as free once all the fires around them are out. The start records
 * each person's path, parent and pose and subscribes to their fires. A fire that goes out leads to
 * a check of its person, and the whole zone going out leads to a check of everybody. Completed,
 * once set, keeps a person from being announced again.
 */
#include "Scripts/Components/SavedPeoplesZoneComponent.h"

#include <algorithm>

#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/SavedPeopleComponent.h"
#include "Scripts/Extensions/Markers.h"

namespace Cinder {

// At the start rather than at creation, so that the zone hears of a fire going out, and may relight it, first.
void SavedPeoplesZoneComponent::OnStart() {
    AttachedFireZone->OnZoneRegenerate.Add(this, [this] { OnRegenerate.Raise(*this); });
    for (FireSourcesLockedPeople& lockedPeople : FireSourcesLockedPeoples) Watch(lockedPeople);
    AttachedFireZone->OnZoneLuquidate.Add(this, &SavedPeoplesZoneComponent::OnZoneLiquidate);
}

void SavedPeoplesZoneComponent::Watch(FireSourcesLockedPeople& lockedPeople) {
    const SceneObject& person = lockedPeople.SavedPeopleComponent->Object();
    lockedPeople.MovePoints = TakeMarkedPoints(lockedPeople.MovePointsObjectsParent.Get());
    lockedPeople.StartParent = person.Parent();
    lockedPeople.StartPosition = person.WorldPose();
    for (const auto& source : lockedPeople.AttachedFireSources) {
        source->OnLiquidate.Add(this, [this, &lockedPeople] { OnSourceLiquidate(lockedPeople); });
    }
}

void SavedPeoplesZoneComponent::OnSourceLiquidate(FireSourcesLockedPeople& lockedPeople) {
    const auto isOut = [](const auto& source) { return source->FireLuquidated(); };
    // Every source is asked afresh, so one that was relit before this runs still counts as
    // burning. With no sources the test passes, and such a person is freed when the whole zone
    // goes out.
    if (lockedPeople.Completed || !std::ranges::all_of(lockedPeople.AttachedFireSources, isOut)) return;
    lockedPeople.Completed = true;
    OnPeopleBecameFree.Raise(lockedPeople);
}

void SavedPeoplesZoneComponent::OnZoneLiquidate(FireZone& /*fireZone*/) {
    for (FireSourcesLockedPeople& lockedPeople : FireSourcesLockedPeoples) OnSourceLiquidate(lockedPeople);
}

}  // namespace Cinder
