#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace Cinder {

/// The ids of the missions chosen for the player.
class UnlockMissionsData {
public:
    Event<> OnMissionsClear;

    const std::vector<std::string>& ChosenMissionsID() const { return chosenMissionsID; }

    void AddMissionID(std::string id);

    /// Removes the first equal id and tells whether there was one.
    bool RemoveMissionID(const std::string& id);
    void ClearMissionsID();

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("chosenMissionsID", chosenMissionsID);
    }

private:
    std::vector<std::string> chosenMissionsID;
};

}  // namespace Cinder
