/*
 * Records which fire zones are out by their unique ids, each listed once.
 */
#include "Scripts/Data/LiquidatedZonesData.h"

#include "Scripts/Components/FireZone.h"
#include "Scripts/Data/ZoneIDList.h"

namespace Cinder {

bool LiquidatedZonesData::ContainsID(int id) const {
    return ZoneIDList::Contains(liquidatedZonesIDs, id);
}

void LiquidatedZonesData::AddZone(FireZone& zone) {
    if (ContainsID(zone.ZoneUniqueID)) return;
    // The id is stored before either event, so listeners already find it through ContainsID.
    liquidatedZonesIDs.push_back(zone.ZoneUniqueID);
    OnZoneIDAdd.Raise(zone.ZoneUniqueID);
    OnZoneAdd.Raise(zone);
}

void LiquidatedZonesData::RemoveZone(const FireZone& zone) {
    std::erase(liquidatedZonesIDs, zone.ZoneUniqueID);
}

void LiquidatedZonesData::AfterLoad() {
    // Restores for loaded data the uniqueness that AddZone keeps during play.
    ZoneIDList::DropDuplicates(liquidatedZonesIDs);
}

}  // namespace Cinder
