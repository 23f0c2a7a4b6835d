#pragma once

#include <optional>
#include <vector>

#include "Scripts/Systems/Game/Fire/ExtinhuishingSystemBase.h"

namespace Cinder {

class HelperProperties;

/// Decides each frame which helpers spray, and applies their spray. Reach and cone both grow with their strength.
class HelperExtinguishingSystem final : public ExtinhuishingSystemBase {
public:
    void OnUpdate() override;

private:
    static constexpr float startReachPerStrength = 1.5f;
    static constexpr float startAnglePerStrength = 16;
    static constexpr float sprayPerStrength = 0.075f;

    bool FireSourceIsNear(const HelperProperties& helperProperties) const;
    /// Returns the place of the nearest burning fire that it sprays.
    std::optional<Vec3> Extinguish(HelperProperties& helperProperties);
    bool FireInVisibleZone(const HelperProperties& helperProperties, Vec3 fireSourcePosition, float maxDistance) const;

    std::vector<Ref<FireZone>> workZones;  // a copy: what follows from a fire put out may clear the helper's list
};

}  // namespace Cinder
