/*
 * Small helpers that the templates of bodies share: reading tuning values, and fitting out a model
 * that is already built.
 */
#include "Content/Actors/ActorParts.h"

#include "Engine/Audio/SoundSource.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Scripts/Components/Player.h"

namespace Cinder::Actors {

AssetValue Tuning(std::string_view section) {
    return Assets::Load("Design/Bodies.json")[section];
}

float Positive(const AssetValue& value) {
    const auto number = value.As<float>();
    // Zero is refused as well, not just negative numbers.
    if (number <= 0) value.Fail("a number above 0");
    return number;
}

// Looks for the child named "Jet", so the model must be built on `root` first.
ParticleEffect& AddJet(SceneObject& root) {
    return root.Child("Jet").Add<ParticleEffect>("Jet");
}

void MarkAsPlayer(Player& body, std::string_view sound, float volume) {
    body.Object().Tag = "Player";
    body.SoundSource = body.Object().Add<SoundSource>(
        SoundSource::Settings{.Sound = std::string(sound), .Volume = volume, .Loop = true});
}

}  // namespace Cinder::Actors
