/*
 * Gives the audio system its sound templates and the particle system its effect templates. A sound
 * template is a name with a function that adds the source to an object later, so wiring one starts
 * no playback.
 */
#include "Content/GameParts.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Systems/Game/Feedback/AudioProduceSystem.h"
#include "Scripts/Systems/Game/Feedback/ParticleEffectsProduceSystem.h"

namespace Cinder {
namespace {

// The lambda holds its own copy of the settings, because the callers pass temporaries that are
// gone by the time a source is made.
Template<SoundSource> Sound(const SoundSource::Settings& settings) {
    Mixer::Current().ClipOf(settings.Sound);  // A wrong recipe stops the start, rather than the system that plays it.
    return {settings.Sound, [settings](SceneObject& root) -> SoundSource& { return root.Add<SoundSource>(settings); }};
}

void WireSounds(AudioProduceSystem& audio) {
    // The first four templates set Loop, as their sounds last as long as something goes on; the
    // other four leave it at its default.
    audio.backgroundAudioSourceTemplate = Sound({.Sound = "Music", .Volume = 0.5f, .Loop = true});
    audio.fireZoneAudioSourceTemplate = Sound({.Sound = "Crackle", .Volume = 0.6f, .Loop = true});
    audio.extinguishingAudioSourceTemplate = Sound({.Sound = "Jet", .Volume = 0.55f, .Loop = true});
    audio.waterIncreaseSpawnAudioSourceTemplate = Sound({.Sound = "Refill", .Volume = 0.6f, .Loop = true});
    audio.moneyAudioSourceTemplate = Sound({.Sound = "Coins", .Volume = 0.7f});
    audio.upgradeAudioSourceTemplate = Sound({.Sound = "Upgrade", .Volume = 0.8f});
    audio.boosterSpawnAudioSourceTemplate = Sound({.Sound = "Booster", .Volume = 0.6f});
    audio.savedPeopleSpawnAudioSourceTemplate = Sound({.Sound = "Cheer", .Volume = 0.8f});
}

void WireEffects(ParticleEffectsProduceSystem& particles, const City& city) {
    using enum EffectType;
    constexpr std::pair<EffectType, std::string_view> names[] = {
        {Car_Improve, "CarImprove"},       {Player_Improve, "PlayerImprove"},
        {Helper_Improve, "HelperImprove"}, {Fire_Base_Improve, "FireBaseImprove"},
        {Unlock_Zone, "UnlockZone"},       {Helicopter_Improve, "HelicopterImprove"},
        {Zone_Liquidate, "ZoneLiquidate"}};
    // Pairs each type with a list of one template. The entries are appended, so running this twice
    // would double them.
    for (const auto& [type, name] : names) particles.effects.push_back({type, {ParticleEffect::TemplateOf(name)}});
    particles.fireBasePosition = city.FireBasePose.Position;
}

}  // namespace

void WireFeedback(const GameParts& parts) {
    WireSounds(parts.System<AudioProduceSystem>());
    WireEffects(parts.System<ParticleEffectsProduceSystem>(), parts.City);
}

}  // namespace Cinder
