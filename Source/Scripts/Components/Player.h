#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/Data/CurrentControl.h"

namespace Cinder {

class ParticleEffect;
class SoundSource;

/// A body that the player can control.
class Player : public Component {
public:
    Cinder::CurrentControl CurrentControl = Cinder::CurrentControl::Running_Player;

    /// The water jets.
    std::vector<Ref<ParticleEffect>> Extinguishers;

    /// Stands at the nozzle and looks along the jet.
    Ref<SceneObject> ExtinguishingDirection;

    /// The engine or the steps.
    Ref<Cinder::SoundSource> SoundSource;
    bool AudioOnlyOnMove = false;

    bool IsInBuilding = false;

    virtual Vec3 Velocity() const = 0;
    virtual void SetPosition(Vec3 position);

    void SetIsBuldingState(bool isBulding) { IsInBuilding = isBulding; }

    void PlayExtinguishers();
    void StopExtinguishers();
};

}  // namespace Cinder
