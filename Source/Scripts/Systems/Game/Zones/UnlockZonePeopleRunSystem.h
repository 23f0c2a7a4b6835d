#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class RunningPeopleComponent;
class UnlockableZoneComponent;

/// Sends people running out of a zone that opens, toward the rest of the city.
class UnlockZonePeopleRunSystem final : public Tornel::GameSystem {
public:
    /// Its children mark where they run to; it is removed at the start.
    Ref<SceneObject> targetPointsParent;
    std::vector<Template<RunningPeopleComponent>> runningPeopleComponents;

    void OnInit() override;

private:
    static constexpr float personLifetime = 40;

    void OnZoneUnlock(UnlockableZoneComponent& unlockableZoneComponent);

    std::vector<Vec3> targetPoints;
};

}  // namespace Cinder
