#pragma once

#include "Engine/Math/Bounds.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class UnlockableZoneComponent;

/// Puts the firefighter and the engine outside a VIP zone that locks around them.
class OutLockZonePlayerMoveSystem final : public Tornel::GameSystem {
public:
    void OnInit() override;

private:
    static constexpr Vec3 runnerExtents{0.15f, 1, 0.15f};
    static constexpr Vec3 runnerOffset{1.5f, 0, 0};  // beside the engine, which takes the point itself

    static bool PlayerInZoneBounds(const Bounds& playerBounds, const UnlockableZoneComponent& unlockableZone);

    void OnZoneLock(UnlockableZoneComponent& unlockableZone);
};

}  // namespace Cinder
