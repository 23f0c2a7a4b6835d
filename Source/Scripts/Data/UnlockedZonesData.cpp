/*
 * Opens a zone in one step or two: ReserveZone lists it silently, and AddZone lists it if needed
 * and raises the events.
 */
#include "Scripts/Data/UnlockedZonesData.h"

#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/ZoneIDList.h"

namespace Cinder {

bool UnlockedZonesData::ContainsID(int id) const {
    return ZoneIDList::Contains(unlockedZonesIDs, id);
}

void UnlockedZonesData::ReserveZone(int id) {
    if (ContainsID(id)) return;
    unlockedZonesIDs.push_back(id);
    reservedIDs.push_back(id);
}

void UnlockedZonesData::AddZone(UnlockableZoneComponent& zone, const UnlockZoneArgs& args) {
    ReserveZone(zone.ZoneID);
    // Erases an id reserved earlier or just above; 0 means the zone was already announced or came
    // from a save.
    if (std::erase(reservedIDs, zone.ZoneID) == 0) return;
    OnZoneIDAdd.Raise(zone.ZoneID, args);
    OnZoneAdd.Raise(zone, args);
}

void UnlockedZonesData::AfterLoad() {
    ZoneIDList::DropDuplicates(unlockedZonesIDs);
}

}  // namespace Cinder
