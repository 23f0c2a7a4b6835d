/*
 * Finds the events of a zone kind by using its enum number as an array index.
 */
#include "Scripts/Data/GameZonesInfo.h"

#include "Engine/Core/Errors.h"

namespace Cinder {

GameZonesInfo::Events& GameZonesInfo::EventsOf(GameZoneID id) {
    const auto index = static_cast<size_t>(id);
    // A negative id wraps to a huge index, so this check catches it too.
    if (index >= events.size()) throw KeyNotFoundError("GameZone");
    return events[index];
}

}  // namespace Cinder
