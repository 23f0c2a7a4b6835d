#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Cinder {

class ParticleCloud;
struct EffectDefinition;

/// The colour that a particle has at one moment of its life, 0..1.
struct ColorKey {
    float Time = 0;
    Color Tint{1};
};

/// What an effect emits. The asset gives the first values; each of its layers follows them in its own proportion.
struct EmitterSettings {
    float ShapeRadius = 0;     ///< Of the disc on which particles are born.
    float ConeAngle = 0;       ///< The widest angle between a particle's way and the effect's axis.
    float StartSize = 1;       ///< The width of a new particle.
    float StartSpeed = 0;      ///< Units a second.
    float StartLifetime = 1;   ///< Seconds.
    float EmissionRate = 0;    ///< Particles a second.
    float RadialVelocity = 0;  ///< Away from the effect's axis; negative draws the particles in.

    /// Colour over a particle's life, in rising order of time.
    std::vector<ColorKey> ColorKeys;
};

/// Plays an effect of `Assets/Effects` at its object. Particles are only for show: they exist while the effect is
/// drawn and near the view, and nothing that can be read here depends on them.
class ParticleEffect : public Component, public EmitterSettings {
public:
    /// `name` is that of the asset, such as "Fire"; an unknown or wrong one throws AssetError.
    explicit ParticleEffect(std::string_view name);
    ~ParticleEffect() override;

    /// Makes objects that hold nothing but that effect.
    static Template<ParticleEffect> TemplateOf(std::string_view name);

    /// Begins to emit, at once or whenever the object is active. A one-shot effect starts over.
    void Play();

    /// Emits no more; the particles in the air live on.
    void Stop();

    /// From Play until Stop, or until a one-shot effect has run for its start lifetime. Deactivating the object does
    /// not change it: the effect goes on when the object is back.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleWorld;

    std::shared_ptr<const EffectDefinition> definition;
    std::unique_ptr<ParticleCloud> cloud;
    double playedAt = 0;
    bool playing = false;
};

}  // namespace Cinder
