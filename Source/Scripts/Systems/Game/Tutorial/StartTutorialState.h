/*
 * Declares a step with one fixed target and a gear handover shared by normal play and resumed
 * games.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Scripts/Systems/Game/Tutorial/TutorialStateSystemBase.h"

namespace Cinder {

class GameZoneBoundsComponent;

/// Walk to the firefighter's shop and get the gear.
class StartTutorialState final : public TutorialStateSystemBase {
public:
    Template<ParticleEffect> replacePlayerEffect;
    Template<Player> runningPlayerTemplate;
    Ref<GameZoneBoundsComponent> targetPlayerZone;
    Vec3 targetPosition;
    std::vector<Ref<GameZoneBoundsComponent>> gameZonesToDeactivate;

    // Ignores the base's stored target, so ChangeTarget would announce a change here without
    // moving the marker.
    std::optional<Vec3> CurrentTarget() const override { return UnlessZero(targetPosition); }

private:
    void OnStateBegin() override;
    void OnCompleteStateForced() override;
    void OnZoneEnter();
    void DeactivateZones() const;
    void HandOutGear() const;
};

}  // namespace Cinder
