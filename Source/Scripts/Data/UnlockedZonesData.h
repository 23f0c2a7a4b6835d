#pragma once

#include <vector>

#include "Engine/Core/Event.h"

namespace Cinder {

class UnlockableZoneComponent;
struct UnlockZoneArgs;

/// The ids of the city zones that are open for good, in the order they opened.
class UnlockedZonesData {
public:
    Event<int, const UnlockZoneArgs&> OnZoneIDAdd;
    Event<UnlockableZoneComponent&, const UnlockZoneArgs&> OnZoneAdd;

    const std::vector<int>& UnlockedZonesIDs() const { return unlockedZonesIDs; }
    int UnlockedZonesCount() const { return static_cast<int>(unlockedZonesIDs.size()); }
    bool ContainsID(int id) const;

    /// Does nothing for a zone that is listed already.
    void AddZone(UnlockableZoneComponent& zone, const UnlockZoneArgs& args);

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("unlockedZonesIDs", unlockedZonesIDs);
    }
    void AfterLoad();

private:
    std::vector<int> unlockedZonesIDs;
};

}  // namespace Cinder
