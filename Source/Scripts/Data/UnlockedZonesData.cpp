#include "Scripts/Data/UnlockedZonesData.h"

#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/ZoneIDList.h"

namespace Cinder {

bool UnlockedZonesData::ContainsID(int id) const {
    return ZoneIDList::Contains(unlockedZonesIDs, id);
}

void UnlockedZonesData::AddZone(UnlockableZoneComponent& zone, const UnlockZoneArgs& args) {
    if (ContainsID(zone.ZoneID)) return;
    unlockedZonesIDs.push_back(zone.ZoneID);
    OnZoneIDAdd.Raise(zone.ZoneID, args);
    OnZoneAdd.Raise(zone, args);
}

void UnlockedZonesData::AfterLoad() {
    ZoneIDList::DropDuplicates(unlockedZonesIDs);
}

}  // namespace Cinder
