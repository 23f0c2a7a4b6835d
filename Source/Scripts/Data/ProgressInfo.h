/*
 * Holds two level counters that start at 1 and rise one step at a time, each step raising its own
 * event.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// The levels that the player has reached. Each event passes the new level.
class ProgressInfo {
public:
    Event<int> OnProgressLevelIncrease;
    Event<int> OnFireBaseLevelIncrease;

    int ProgressLevel() const { return progressLevel; }
    int FireBaseLevel() const { return fireBaseLevel; }

    void UpProgressLevel() { OnProgressLevelIncrease.Raise(++progressLevel); }
    void UpFireBaseLevel() { OnFireBaseLevelIncrease.Raise(++fireBaseLevel); }

    // The fields themselves are passed, so a visitor can write them as well as read them; such a
    // write raises no event.
    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("progressLevel", progressLevel, Tornel::LevelRange);
        member("fireBaseLevel", fireBaseLevel, Tornel::LevelRange);
    }

private:
    int progressLevel = 1;
    int fireBaseLevel = 1;
};

}  // namespace Cinder
