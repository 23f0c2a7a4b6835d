#pragma once

#include <vector>

#include "Scripts/Data/GameZonesInfo.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class GameZoneBoundsComponent;

/// Passes the reports of every zone volume on to the events of GameZonesInfo, and keeps the current kind of zone.
/// Volumes that are inactive when it starts are not heard.
class GameZoneHandleSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;
    void OnUpdate() override;

private:
    /// After every other listener, so that the bodies are in place before the volumes report them.
    static constexpr int volumesCallQueue = 1000;

    void OnZoneEnter(GameZoneID gameZone, const ZoneArgs& args);
    void OnZoneExit(GameZoneID gameZone, const ZoneArgs& args);

    std::vector<Ref<GameZoneBoundsComponent>> containsZones;  // the latest entered first
};

}  // namespace Cinder
