#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Scripts/DesignData/AnimatorProperties.h"

namespace Cinder {

class Animator;
class AnimatorProperties;
class DynamicBody;
class FireSourceComponent;
class FireZone;
class HelperProperties;
class NavAgent;
class ParticleEffect;

/// The body of a hired firefighter.
class Helper final : public Component {
public:
    /// At least one. The parent of the first is the nozzle, which is raised to spray.
    std::vector<Ref<ParticleEffect>> Extinguishers;

    /// Its forward axis is where the jet goes.
    Ref<SceneObject> ExtinguishingDirection;
    Ref<Animator> AnimationRig;
    std::shared_ptr<const Cinder::AnimatorProperties> AnimatorProperties;
    Ref<DynamicBody> PhysicsBody;
    Ref<NavAgent> PathAgent;

    /// Its record, which PlayerData owns.
    HelperProperties* AttachedHelperProperties = nullptr;

    /// The zones it works in, and the fire that it walks to or sprays.
    std::vector<Ref<FireZone>> AttachementFireZones;
    Ref<FireSourceComponent> TargetFireSource;
    Tween moveTweener;

    /// How long it has neither come nearer to the fire that it goes to nor made it smaller, and how near it has come
    /// and how small the fire has been since.
    float SecondsHeldUp = 0;
    float ClosestToTarget = 0;
    float SmallestTarget = 0;

    void SetFireZones(std::vector<Ref<FireZone>> fireZones) { AttachementFireZones = std::move(fireZones); }

    /// Forgets its work and stops walking.
    void OnDisable() override;
};

}  // namespace Cinder
