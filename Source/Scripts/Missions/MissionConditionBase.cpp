/*
 * Holds the completion flag, the event and the stored progress that derived conditions build on.
 */
#include "Scripts/Missions/MissionConditionBase.h"

#include <algorithm>

#include "Platform/Platform.h"

namespace Cinder {

void MissionConditionBase::ClearMissionData() {
    complete = false;
    OnClearMissionData();
    ClearSaves();
}

void MissionConditionBase::Save(std::string json) const {
    Platform::Preferences().SetString(SaveKey(), std::move(json));
}

std::optional<Tornel::JsonNode> MissionConditionBase::Load() const {
    return Tornel::JsonNode::ParseObject(Platform::Preferences().GetString(SaveKey()));
}

void MissionConditionBase::ClearSaves() const {
    Platform::Preferences().DeleteKey(SaveKey());
}

void MissionConditionBase::Complete() {
    // The flag is set before the event, because the mission's handler reads it to see whether all
    // conditions are met.
    complete = true;
    OnConditionComplete.Raise();
}

std::string MissionConditionBase::SaveKey() const {
    std::string name = conditionName;
    // The name "Put out" is stored under MissionConditionBase_Put_out, so conditions with equal
    // names share one entry.
    std::ranges::replace(name, ' ', '_');
    return std::string("MissionConditionBase") + "_" + name;
}

}  // namespace Cinder
