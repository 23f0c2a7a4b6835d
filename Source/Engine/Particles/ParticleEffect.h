#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Particles/EmitterSettings.h"
#include "Engine/Rendering/Billboard.h"
#include "Engine/Scene/Template.h"

namespace Cinder {

class ParticleCloud;
struct EffectDefinition;

/// Plays an effect of `Assets/Effects` at its object, whatever the object's scale. Particles are only for show: they
/// are worked out when the effect is drawn, and cost nothing out of view or without a window.
class ParticleEffect : public BillboardSource, public EmitterSettings {
public:
    /// `name` is that of the asset, such as "Fire"; an unknown or wrong one throws AssetError.
    explicit ParticleEffect(std::string_view name);
    explicit ParticleEffect(std::shared_ptr<const EffectDefinition> effect);
    ~ParticleEffect() override;

    /// Makes objects that hold nothing but that effect.
    static Template<ParticleEffect> TemplateOf(std::string_view name);

    /// Begins to emit. A one-shot effect starts over; any other that is playing just goes on.
    void Play();

    /// Emits no more; the particles in the air live on.
    void Stop();

    /// From Play until Stop, or until a one-shot effect has run for its start lifetime. Deactivating the object does
    /// not change it: the effect goes on when the object is back.
    bool IsPlaying() const;

    Bounds WorldBounds() const override;
    void AppendBillboards(std::vector<Billboard>& billboards) const override;

private:
    std::shared_ptr<const EffectDefinition> definition;
    mutable std::vector<ParticleCloud> clouds;  // one a layer, brought up to date by drawing
    std::optional<double> startedAt;
    double endsAt = 0;
};

}  // namespace Cinder
