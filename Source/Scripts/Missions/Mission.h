#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Missions/MissionConditionBase.h"
#include "Scripts/Missions/MissionResults.h"

namespace Cinder {

/// Conditions to meet and the results that they earn, once for each installation. No mission is started in the game
/// as it ships.
class Mission final : public Tracked {
public:
    std::string uniqueMissionID;
    std::vector<std::unique_ptr<MissionConditionBase>> missionConditions;
    std::vector<std::unique_ptr<MissionResultBase>> missionResults;

    Event<Mission&> OnConditionComplete;
    Event<Mission&> OnResultReceive;

    const std::string& UniqueID() const { return uniqueMissionID; }
    const auto& MissionConditions() const { return missionConditions; }
    const auto& MissionResults() const { return missionResults; }

    /// With `autoReward`, the results are granted as soon as the last condition is met.
    void Initialize(bool autoReward, const MissionArgs& args);

    bool ConditionIsComplete() const;
    bool ResultIsReceive() const;
    bool MissionIsAvailable(const MissionArgs& args) const;

    /// The mean over its conditions.
    float GetCompleteProgress() const;

    /// Whether the results have been granted, now or before.
    bool TryReceiveResult();

    void ClearSave();
    void ClearEvents();

private:
    void ConditionComplete();
    void OnReceiveResult();
    void ClearConditionEvents();
    std::string ReceiptKey() const;

    bool _autoReward = false;
};

/// The designer's list of missions.
class MissionsHolder final : public Component {
public:
    std::vector<std::unique_ptr<Mission>> _missions;
};

}  // namespace Cinder
