/*
 * Turns one number, a fire's intensity or a jet's strength, into particle settings through power
 * curves with limits. Flame and smoke share EmitterRadius, and a jet's lifetime is derived from
 * its speed, so changing the speed formula changes both.
 */
#include "Scripts/Extensions/ParticleSystemsExtensions.h"

#include <algorithm>
#include <cmath>

#include "Engine/Particles/ParticleEffect.h"

namespace Cinder::ParticleSystemsExtensions {
namespace {

float EmitterRadius(float atIntensityOne, float intensity) {
    // The lower limit keeps an emitter at intensity 0 from shrinking to a point.
    return std::max(atIntensityOne * std::pow(intensity, 0.3f), 0.02f);
}

/// A dying flame turns from its bright colours sooner.
void ShiftFlameColors(ParticleEffect& flame, float intensity) {
    // The flame needs at least three colour keys. The fixed times meet the slopes at the
    // thresholds: 0.265 * 0.6 is 0.159 and 0.57 * 0.4 is 0.228.
    const float share = std::min(intensity, 1.0f);
    flame.ColorKeys.at(1).Time = intensity < 0.6f ? 0.159f : 0.265f * share;
    flame.ColorKeys.at(2).Time = intensity < 0.4f ? 0.228f : 0.57f * share;
}

}  // namespace

float ChangeFireIntensity(ParticleEffect& flame, float intensity, bool setParticleActivity) {
    if (intensity < MinFireIntensity) {
        flame.Stop();
        return 0;
    }
    // The flag only governs starting; a fire that is too weak is stopped regardless.
    if (setParticleActivity && !flame.IsPlaying()) flame.Play();

    flame.ShapeRadius = EmitterRadius(0.45f, intensity);
    flame.StartSize = std::max(0.4f * std::sqrt(intensity), 0.4f);
    flame.StartSpeed = std::min(1.5f * std::pow(intensity, 0.8f), 10.0f);
    // Uses the radius set above, so the order matters. The rate stays at 140 until the radius
    // passes about 0.84.
    flame.EmissionRate = 200 * std::max(flame.ShapeRadius * flame.ShapeRadius, 0.7f);
    flame.RadialVelocity = -std::clamp(std::pow(intensity, 1.4f) / 1.3f, 0.35f, 2.0f);
    ShiftFlameColors(flame, intensity);
    return intensity;
}

void ChangeSmokeIntensity(ParticleEffect& smoke, float intensity) {
    smoke.ShapeRadius = EmitterRadius(0.25f, intensity);
}

void TuneExtinguisherParticleParams(ParticleEffect& jet, float strength,
                                    const std::optional<ExtinguisherOverrideParams>& overrideParams) {
    jet.StartSpeed = GetExtinguisherParticleSpeed(strength);
    jet.StartLifetime = GetExtinguisherParticleLifetime(strength);
    jet.StartSize = std::max(std::pow(strength / 6, 0.45f), 1.0f);
    jet.EmissionRate = strength * 7.2f * 2.5f;
    // An override may come without an angle, so both are tested. Otherwise strength 10 gives 20
    // degrees, and 15 or more gives 30.
    jet.ConeAngle = overrideParams && overrideParams->Angle ? *overrideParams->Angle : std::min(2 * strength, 30.0f);
}

float GetExtinguisherParticleSpeed(float strength) {
    return std::max(std::pow(strength, 0.93f), 4.0f);
}

float GetExtinguisherParticleLifetime(float strength) {
    // Jets faster than 8 lose lifetime, up to 0.5 at speed 16. Strength 10 has a speed of about
    // 8.5 and lives about 0.97.
    const float fastJetCut = 0.5f * Clamp01(GetExtinguisherParticleSpeed(strength) * 0.125f - 1);
    return std::max(std::pow(strength / 10, 0.25f) - fastJetCut, 0.2f);
}

}  // namespace Cinder::ParticleSystemsExtensions
