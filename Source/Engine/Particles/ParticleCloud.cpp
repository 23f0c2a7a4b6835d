#include "Engine/Particles/ParticleCloud.h"

#include <algorithm>
#include <cmath>

namespace Cinder {
namespace {

constexpr float swayRadiansPerSecond = 7;

/// Particles that are drawn in stop at this share of their first distance, so that they never cross the axis.
constexpr float narrowestShare = 0.2f;

/// Bounds the work of a frame whatever rate is set.
constexpr float highestRate = 2000;

/// The way that a unit of speed covers in `age` seconds against the drag.
float Travel(float age, float drag) {
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

float Middle(Spread spread) {
    return (spread.Min + spread.Max) / 2;
}

/// The later of the times at which a height that starts rising at `climb` and falls by `gravity` is `height`.
std::optional<float> LandingTime(float climb, float gravity, float height) {
    const float discriminant = climb * climb - 2 * gravity * height;
    if (discriminant < 0) return std::nullopt;
    const float time = (climb + std::sqrt(discriminant)) / gravity;
    return time > 0 ? std::optional(time) : std::nullopt;
}

Color Sample(const std::vector<ColorKey>& keys, float life) {
    if (keys.empty()) return Color(1);
    const auto next = std::ranges::find_if(keys, [life](const ColorKey& key) { return key.Time > life; });
    if (next == keys.begin()) return next->Tint;
    const ColorKey& last = *std::prev(next);
    return next == keys.end() ? last.Tint : Lerp(last.Tint, next->Tint, (life - last.Time) / (next->Time - last.Time));
}

}  // namespace

float ParticleCloud::Reach(const EmitterSettings& settings) const {
    const float age = settings.StartLifetime * layer->Lifetime.Max;
    const float flight = settings.StartSpeed * layer->Speed.Max * Travel(age, layer->Drag);
    const float carried = (glm::length(layer->Drift) + std::max(settings.RadialVelocity * layer->Radial, 0.0f)) * age;
    const float fall = std::abs(layer->Gravity) * age * Travel(age, layer->Drag) / 2;
    const float size = settings.StartSize * layer->Size.Max * std::max(layer->Stretch, 1.0f);
    return glm::length(layer->Offset) + settings.ShapeRadius * layer->Radius.Max + flight + carried + fall +
           layer->Sway + size;
}

void ParticleCloud::CatchUp(const Emitter& emitter, double now) {
    std::erase_if(particles, [now](const Particle& particle) { return now >= particle.BornAt + particle.Lifetime; });

    const std::optional<Throw> thrown = ThrowAtTarget(emitter);
    const float lifetime = thrown ? thrown->Lifetime / Middle(layer->Lifetime) : emitter.Settings.StartLifetime;
    const float longestLife = lifetime * layer->Lifetime.Max;
    const float rate = std::min(emitter.Settings.EmissionRate * layer->Rate, highestRate);
    const double interval = rate > 0 ? 1.0 / rate : 0;
    particles.reserve(layer->Burst + static_cast<size_t>(std::max(rate * longestLife, 0.0f)) + 2);

    if (knownStart != emitter.StartedAt) {
        knownStart = emitter.StartedAt;
        lastBirth = emitter.StartedAt - interval;
        for (int i = 0; i < layer->Burst; ++i) Emit(emitter, emitter.StartedAt + Draw(layer->Delay), thrown);
    }
    if (rate <= 0) {
        lastBirth = now;
        return;
    }
    lastBirth = std::max(lastBirth, now - longestLife - interval);
    while (lastBirth + interval <= now && lastBirth + interval < emitter.EndsAt) {
        lastBirth += interval;
        Emit(emitter, lastBirth, thrown);
    }
}

// Solved for the middle of the layer's spreads and without its drag, along the axis alone: a target off to the side
// is met in the vertical plane of the axis. Where no arc along the axis leads there, as from an axis that points
// steeply down, the particles keep their speed and end their lives at the target's height.
std::optional<ParticleCloud::Throw> ParticleCloud::ThrowAtTarget(const Emitter& emitter) const {
    const EmitterSettings& settings = emitter.Settings;
    const float speedShare = Middle(layer->Speed);
    if (!settings.Target || layer->Gravity <= 0 || speedShare <= 0 || Middle(layer->Lifetime) <= 0) {
        return std::nullopt;
    }
    constexpr float steepest = 1e-3f;
    const Vec3 axis = emitter.Aim * Axis::Up;
    const Vec3 way = *settings.Target - (emitter.Position + layer->Offset);
    const float gravity = layer->Gravity;
    const auto fallTo = [&](float speed) -> std::optional<Throw> {
        const auto time = LandingTime(speed * axis.y + layer->Drift.y, gravity, way.y);
        return time ? std::optional(Throw{speed, *time}) : std::nullopt;
    };

    const float ground = glm::length(Vec3(axis.x, 0, axis.z));  // of the axis's unit length
    if (ground < steepest) return fallTo(settings.StartSpeed * speedShare);

    const Vec3 heading = Vec3(axis.x, 0, axis.z) / ground;
    const float across = glm::dot(way, heading);
    const float carried = glm::dot(layer->Drift, heading);
    const float rise = axis.y / ground;  // along the axis, per unit of ground
    const auto time = LandingTime(layer->Drift.y - rise * carried, gravity, way.y - rise * across);
    if (!time) return fallTo(settings.StartSpeed * speedShare);
    const float speed = (across - carried * *time) / (ground * *time);

    // A target behind the start has the particles fall there.
    return speed >= 0 ? std::optional(Throw{speed, *time}) : fallTo(0);
}

void ParticleCloud::Emit(const Emitter& emitter, double time, const std::optional<Throw>& thrown) {
    const EmitterSettings& settings = emitter.Settings;
    const float bearing = random.Float(0, 2 * Pi);
    const Vec3 outward = emitter.Aim * Vec3(std::sin(bearing), 0, std::cos(bearing));
    const float lean = settings.ConeAngle * Draw(layer->Cone) * DegreesToRadians;
    const Vec3 way = emitter.Aim * Axis::Up * std::cos(lean) + outward * std::sin(lean);
    particles.push_back({.BornAt = time,
                         .Lifetime = thrown ? thrown->Lifetime * Draw(layer->Lifetime) / Middle(layer->Lifetime)
                                            : settings.StartLifetime * Draw(layer->Lifetime),
                         .Size = settings.StartSize * Draw(layer->Size),
                         .Outward = outward,
                         .Radius = settings.ShapeRadius * Draw(layer->Radius),
                         .RadialVelocity = settings.RadialVelocity * layer->Radial,
                         .Velocity = way * (thrown ? thrown->Speed * Draw(layer->Speed) / Middle(layer->Speed)
                                                   : settings.StartSpeed * Draw(layer->Speed)),
                         .Chance = random.Float(-1, 1)});
}

Vec3 ParticleCloud::Displacement(const Particle& particle, float age) const {
    const float travel = Travel(age, layer->Drag);
    const float radius = std::max(particle.Radius + particle.RadialVelocity * age, particle.Radius * narrowestShare);
    Vec3 place = particle.Outward * radius + particle.Velocity * travel;
    if (layer->Orbit != 0) place = AngleAxis(layer->Orbit * age, Axis::Up) * place;
    place += layer->Offset + layer->Drift * age;
    place.y -= layer->Gravity * age * travel / 2;
    if (layer->Sway != 0) {
        place.x += layer->Sway * age / particle.Lifetime * std::sin(age * swayRadiansPerSecond + particle.Chance * Pi);
    }
    return place;
}

Color ParticleCloud::ColorOf(const Particle& particle, float life, const EmitterSettings& settings) const {
    // A fine slice of the chance picks the tint, so that the colour says nothing of the tilt.
    constexpr float slices = 1000;
    Color color = layer->Tints.empty()
                      ? Sample(layer->ColorKeys.empty() ? settings.ColorKeys : layer->ColorKeys, life)
                      : layer->Tints[static_cast<size_t>(std::abs(particle.Chance) * slices) % layer->Tints.size()];
    color.a *= layer->Opacity.Evaluate(life);
    return color;
}

void ParticleCloud::AppendBillboards(const Emitter& emitter, double now, std::vector<Billboard>& billboards) const {
    constexpr float moment = 0.02f;
    for (const Particle& particle : particles) {
        const auto age = static_cast<float>(now - particle.BornAt);
        if (age < 0 || age >= particle.Lifetime) continue;

        const float life = age / particle.Lifetime;
        const Vec3 place = Displacement(particle, age);
        const bool trails = layer->Faces == EffectLayer::Facing::Motion;
        billboards.push_back({.Position = emitter.Position + place,
                              .Size = Vec2(1, layer->Stretch) * particle.Size * layer->Growth.Evaluate(life),
                              .Roll = particle.Chance * (layer->Tilt + layer->Spin * age),
                              .Color = ColorOf(particle, life, emitter.Settings),
                              .Glow = layer->Glow,
                              .Shape = layer->Shape,
                              .Direction = trails ? Normalized(place - Displacement(particle, age + moment)) : Vec3(0),
                              .LiesFlat = layer->Faces == EffectLayer::Facing::Ground});
    }
}

void ParticleCloud::Clear() {
    particles.clear();
    knownStart.reset();
}

}  // namespace Cinder
