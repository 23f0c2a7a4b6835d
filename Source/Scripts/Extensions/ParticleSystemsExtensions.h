#pragma once

#include <optional>

#include "Scripts/Data/ExtinguisherOverrideParams.h"

namespace Cinder {
class ParticleEffect;
}

/// The formulas that turn a jet's strength and a fire's intensity into the look of their effects.
namespace Cinder::ParticleSystemsExtensions {

/// A fire below this intensity is out.
inline constexpr float MinFireIntensity = 0.05f;

/// Shapes a flame, and starts it if `setParticleActivity` allows. Returns the intensity, or stops the flame and
/// returns 0 when that is too low to burn.
float ChangeFireIntensity(ParticleEffect& flame, float intensity, bool setParticleActivity);
void ChangeSmokeIntensity(ParticleEffect& smoke, float intensity);

void TuneExtinguisherParticleParams(ParticleEffect& jet, float strength,
                                    const std::optional<ExtinguisherOverrideParams>& overrideParams = {});
float GetExtinguisherParticleSpeed(float strength);
float GetExtinguisherParticleLifetime(float strength);

}  // namespace Cinder::ParticleSystemsExtensions
