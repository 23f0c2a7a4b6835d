/*
 * Edits the list of chosen mission ids, in which an id may stand more than once.
 */
#include "Scripts/Data/UnlockMissionsData.h"

#include <algorithm>

namespace Cinder {

void UnlockMissionsData::AddMissionID(std::string id) {
    chosenMissionsID.push_back(std::move(id));
}

bool UnlockMissionsData::RemoveMissionID(const std::string& id) {
    const auto place = std::ranges::find(chosenMissionsID, id);
    if (place == chosenMissionsID.end()) return false;
    chosenMissionsID.erase(place);
    return true;
}

void UnlockMissionsData::ClearMissionsID() {
    chosenMissionsID.clear();
    // Raised after the clearing, and also when the list was already empty.
    OnMissionsClear.Raise();
}

}  // namespace Cinder
