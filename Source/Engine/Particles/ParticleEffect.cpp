/*
 * Runs an effect by the clock: Play and Stop set the span from startedAt to endsAt, and the
 * particles are worked out later. AppendBillboards brings the cloud of each layer up to the
 * present and collects what it shows. The definition is shared and constant, while each effect has
 * its own copy of the settings.
 */
#include "Engine/Particles/ParticleEffect.h"

#include <algorithm>
#include <limits>

#include "Engine/Particles/ParticleCloud.h"
#include "Engine/Scene/AssetShelf.h"

namespace Cinder {
namespace {

/// Gives each cloud a sequence of its own, so that neighbouring fires differ.
struct CloudSeeds : SceneModule {
    RandomStream Stream;
};

}  // namespace

ParticleEffect::ParticleEffect(std::string_view name)
    : ParticleEffect(AssetShelf<EffectDefinition>::Get("Effects", name)) {}

// The base copies the settings before the member takes over the pointer, so `effect` is still
// whole when it is read. It must not be null.
ParticleEffect::ParticleEffect(std::shared_ptr<const EffectDefinition> effect)
    : EmitterSettings(effect->Settings), definition(std::move(effect)) {
    RandomStream& seeds = Scene::Current().Module<CloudSeeds>().Stream;
    clouds.reserve(definition->Layers.size());
    for (const EffectLayer& layer : definition->Layers) clouds.emplace_back(layer, seeds.Next());
    if (definition->PlaysByItself) Play();
}

ParticleEffect::~ParticleEffect() = default;

Template<ParticleEffect> ParticleEffect::TemplateOf(std::string_view name) {
    auto effect = AssetShelf<EffectDefinition>::Get("Effects", name);
    return {std::string(name),
            [effect](SceneObject& root) -> ParticleEffect& { return root.Add<ParticleEffect>(effect); }};
}

void ParticleEffect::Play() {
    if (definition->OneShot) {
        for (ParticleCloud& cloud : clouds) cloud.Clear();
    } else if (IsPlaying()) {
        return;
    }
    // Never unset again, so that drawing goes on after the end for particles still in the air.
    startedAt = Time::Now();
    endsAt = definition->OneShot ? Time::Now() + StartLifetime : std::numeric_limits<double>::infinity();
}

void ParticleEffect::Stop() {
    // The earlier end wins: stopping an effect that has run out, or was never played, changes
    // nothing.
    endsAt = std::min(endsAt, Time::Now());
}

bool ParticleEffect::IsPlaying() const {
    return Time::Now() < endsAt;
}

Bounds ParticleEffect::WorldBounds() const {
    float reach = 0;
    for (const ParticleCloud& cloud : clouds) reach = std::max(reach, cloud.Reach(*this));
    // An arc to the target rises above the line to it by less than that line is long.
    if (Target) reach = std::max(reach, 2 * glm::distance(Position(), *Target));
    return {Position(), Vec3(reach)};
}

void ParticleEffect::AppendBillboards(std::vector<Billboard>& billboards) const {
    if (!startedAt) return;
    const Quat aim = definition->Aimed ? Object().Rotation() * AngleAxis(90, Axis::Right) : Quat(1, 0, 0, 0);
    const Emitter emitter{*this, Position(), aim, *startedAt, endsAt};
    for (ParticleCloud& cloud : clouds) {
        cloud.CatchUp(emitter, Time::Now());
        cloud.AppendBillboards(emitter, Time::Now(), billboards);
    }
}

}  // namespace Cinder
