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

    /// Lists a zone that is paid for but still opening, so that no save holds the payment without the zone. Nobody is
    /// told until AddZone.
    void ReserveZone(int id);

    /// Does nothing for a zone that is listed already, unless it was only reserved.
    void AddZone(UnlockableZoneComponent& zone, const UnlockZoneArgs& args);

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("unlockedZonesIDs", unlockedZonesIDs);
    }
    void AfterLoad();

private:
    std::vector<int> unlockedZonesIDs;
    std::vector<int> reservedIDs;
};

}  // namespace Cinder
