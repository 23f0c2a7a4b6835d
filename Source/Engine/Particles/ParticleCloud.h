#pragma once

#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Particles/EffectDefinition.h"

namespace Cinder {

/// What a cloud needs to know of its effect.
struct Emitter {
    const EmitterSettings& Settings;
    Vec3 Position;
    Quat Aim;              ///< Turns the y axis into the effect's axis.
    double StartedAt = 0;  ///< The game times between which it emits.
    double EndsAt = 0;
};

/// The particles of one layer of one effect. Where a particle is follows from its birth and its age alone, so a
/// cloud needs no steps: however long nobody has looked, it catches up by making the particles that would be alive.
class ParticleCloud {
public:
    ParticleCloud(const EffectLayer& kind, uint64_t seed) : layer(&kind), random(seed) {}

    /// How far from the emitter a particle born with these settings can show.
    float Reach(const EmitterSettings& settings) const;

    void CatchUp(const Emitter& emitter, double now);
    void AppendBillboards(const Emitter& emitter, double now, std::vector<Billboard>& billboards) const;

    /// Forgets the particles; the next CatchUp makes them anew, the burst included.
    void Clear();

private:
    /// Its vectors are relative to the emitter's position, so that a jet keeps its reach on a moving body.
    struct Particle {
        double BornAt;
        float Lifetime;
        float Size;
        Vec3 Outward;  // from the axis to its birthplace, unit length
        float Radius;
        float RadialVelocity;
        Vec3 Velocity;
        float Chance;  // -1..1: what sets its tilt, spin, sway and tint apart from its neighbours'
    };

    /// How a particle that leaves along the axis reaches the target: its speed and its life, before the layer's spread.
    struct Throw {
        float Speed;
        float Lifetime;
    };

    std::optional<Throw> ThrowAtTarget(const Emitter& emitter) const;
    void Emit(const Emitter& emitter, double time, const std::optional<Throw>& thrown);
    float Draw(Spread spread) { return random.Float(spread.Min, spread.Max); }
    Vec3 Displacement(const Particle& particle, float age) const;
    Color ColorOf(const Particle& particle, float life, const EmitterSettings& settings) const;

    const EffectLayer* layer;
    RandomStream random;
    std::vector<Particle> particles;  // oldest first
    double lastBirth = 0;
    std::optional<double> knownStart;
};

}  // namespace Cinder
