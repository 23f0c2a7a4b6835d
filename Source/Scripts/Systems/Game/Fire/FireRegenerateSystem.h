#pragma once

#include <optional>

#include "Scripts/Data/ExtinguishingArgs.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;

/// After the tutorial, keeps a few fires burning in every group that is being worked on: when one goes out and too
/// few are left, another of its zone is relit.
class FireRegenerateSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    static constexpr int fewestBurning = 3;
    static constexpr int sourcesPerBurning = 3;

    static bool AllZonesLiquidated(const FireZone& fireZone);

    /// Over the zone's whole group.
    static int GetFireSourcesCount(const FireZone& fireZone, std::optional<bool> isLiquidated = std::nullopt);

    /// A random source of the zone that is out; `excludeSource` only if there is no other.
    static FireSourceComponent* GetLiquidatedSource(const FireZone& fireZone, FireSourceComponent& excludeSource);

    void OnFireZoneUnlock(FireZone& fireZone);
    void OnFireSourceLiquidate(FireSourceComponent& fireSource, ExtinguishingArgs args);
    void OnFireZoneLiquidate(FireZone& fireZone);
};

}  // namespace Cinder
