#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/GameZoneID.h"
#include "Scripts/Events/EventsHandler.h"

namespace Cinder {

/// What a zone volume reports: itself, then its optional arguments, then the body, if one crossed its edge.
/// The stay events pass an empty list.
using ZoneArgs = std::vector<Ref<Component>>;
using ZoneEvent = EventsHandler<const ZoneArgs&>;

/// The first of the arguments that is a T, or null.
template <class T>
T* FindZoneArg(const ZoneArgs& args) {
    for (const Ref<Component>& arg : args) {
        if (auto* match = dynamic_cast<T*>(arg.Get())) return match;
    }
    return nullptr;
}

/// Where the player's body is, and the events of each kind of zone.
class GameZonesInfo {
public:
    GameZoneID CurrentGameZone = GameZoneID::Neutral_Zone;

    ZoneEvent& GetGameZoneEnterEvent(GameZoneID id) { return EventsOf(id).Enter; }
    ZoneEvent& GetGameZoneStayEvent(GameZoneID id) { return EventsOf(id).Stay; }
    ZoneEvent& GetGameZoneExitEvent(GameZoneID id) { return EventsOf(id).Exit; }

private:
    struct Events {
        ZoneEvent Enter;
        ZoneEvent Stay;
        ZoneEvent Exit;
    };

    Events& EventsOf(GameZoneID id);

    std::array<Events, GameZoneKindCount> events;
};

}  // namespace Cinder
