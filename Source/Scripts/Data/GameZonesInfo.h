#pragma once

#include <array>

#include "Scripts/Data/GameZoneID.h"
#include "Scripts/Data/ZoneArgs.h"
#include "Scripts/Events/EventsHandler.h"

namespace Cinder {

using ZoneEvent = EventsHandler<const ZoneArgs&>;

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
