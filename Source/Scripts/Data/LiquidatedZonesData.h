#pragma once

#include <vector>

#include "Engine/Core/Event.h"

namespace Cinder {

class FireZone;

/// The ids of the fire zones that are out, in the order they were put out.
class LiquidatedZonesData {
public:
    Event<int> OnZoneIDAdd;
    Event<FireZone&> OnZoneAdd;

    const std::vector<int>& LiquidatedZonesIDs() const { return liquidatedZonesIDs; }
    int LiquidatedZonesCount() const { return static_cast<int>(liquidatedZonesIDs.size()); }
    bool ContainsID(int id) const;

    /// Does nothing for a zone that is listed already.
    void AddZone(FireZone& zone);
    void RemoveZone(const FireZone& zone);

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("liquidatedZonesIDs", liquidatedZonesIDs);
    }
    void AfterLoad();

private:
    std::vector<int> liquidatedZonesIDs;
};

}  // namespace Cinder
