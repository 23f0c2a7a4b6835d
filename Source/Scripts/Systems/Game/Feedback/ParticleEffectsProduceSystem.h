#pragma once

#include <vector>

#include "Engine/Scene/Template.h"
#include "Scripts/Data/EffectType.h"
#include "Scripts/Data/ZoneArgs.h"
#include "Tornel/GameSystems/GameSystem.h"

namespace Cinder {

class HelperProperties;
class HydrantComponent;
class ParticleEffect;

/// Plays a one-shot effect at each upgrade, unlock and liquidated zone, and switches the hydrants' effects.
class ParticleEffectsProduceSystem final : public Tornel::GameSystem {
public:
    struct Effect {
        Cinder::EffectType EffectType{};

        /// Only the fire base has more than one: they follow its levels.
        std::vector<Template<ParticleEffect>> EffectParticles;

        /// The one copy of each, made at start and used again and again.
        std::vector<Ref<ParticleEffect>> Copies;

        ParticleEffect& EffectParticle() const;
    };

    std::vector<Effect> effects;
    Vec3 fireBasePosition;

    void Produce(EffectType effectType, Vec3 position);

    /// Throws KeyNotFoundError for a type that has no entry.
    const Effect& GetEffect(EffectType effectType) const;

    void OnInit() override;

private:
    void CacheEffects();
    void ListenToUpgrades();
    void ListenToZones();
    void ListenToHelper(HelperProperties& helper);

    void ProduceAtBody(CurrentControl control);
    void ProduceAtHelper(const HelperProperties& helper);
    void ProduceAtFireBase(int level);
    void ProduceEffect(ParticleEffect& particles, Vec3 position);

    void OnHydrantActiveChange(const ZoneArgs& args, bool enable);
    void SetLastHydrantRunning(bool running);

    Ref<HydrantComponent> lastHydrant;
};

}  // namespace Cinder
