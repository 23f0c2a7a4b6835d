#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Sprite.h"
#include "Scripts/Missions/MissionArgs.h"
#include "Tornel/Data/JsonNode.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// One thing that a mission asks for. Its progress lives in the preference store, under a key made from its name.
class MissionConditionBase : public Tracked {
public:
    virtual ~MissionConditionBase() = default;

    std::string conditionName;
    std::string typeString;
    Sprite sprite;

    Event<> OnConditionComplete;

    bool ConditionComplete() const { return complete; }

    /// Takes up the stored progress and starts counting.
    virtual void Initialize(const MissionArgs& args) = 0;

    /// 0..1.
    virtual float GetCompleteProgress() const = 0;
    virtual bool ConditionIsAvailable(const MissionArgs& /*args*/) const { return true; }
    virtual void ClearEvents() { OnConditionComplete.Clear(); }

    /// Forgets the progress, also in the store.
    void ClearMissionData();

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member(Tornel::Property{"ConditionComplete"}, complete);
    }

protected:
    virtual void OnClearMissionData() {}

    void Save(std::string json) const;

    /// Empty when no progress is stored.
    std::optional<Tornel::JsonNode> Load() const;
    void ClearSaves() const;
    void Complete();

    /// The first of the arguments that is a T.
    template <class T>
    static bool TryGetArg(const MissionArgs& args, T*& value) {
        for (Tornel::Injectable* arg : args) {
            value = dynamic_cast<T*>(arg);
            if (value != nullptr) return true;
        }
        return false;
    }

private:
    std::string SaveKey() const;

    bool complete = false;
};

}  // namespace Cinder
