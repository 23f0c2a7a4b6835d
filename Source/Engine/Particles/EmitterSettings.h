#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// The colour that a particle has at one moment of its life, 0..1.
struct ColorKey {
    float Time = 0;
    Color Tint{1};
};

/// What an effect emits. The asset gives the first values; each of its layers follows them in its own proportion.
struct EmitterSettings {
    float ShapeRadius = 1;     ///< Of the disc on which particles are born.
    float ConeAngle = 1;       ///< The widest angle between a particle's way and the effect's axis.
    float StartSize = 1;       ///< The width of a new particle.
    float StartSpeed = 1;      ///< Units a second.
    float StartLifetime = 1;   ///< Seconds.
    float EmissionRate = 1;    ///< Particles a second.
    float RadialVelocity = 0;  ///< Away from the effect's axis; negative draws the particles in.

    /// Where an aimed effect throws its particles: each leaves at the speed, and lives for the time, that bring it
    /// there along the arc of its layer's drift and gravity. Without one, or where no arc leads there, the speed and
    /// lifetime above hold.
    std::optional<Vec3> Target;

    /// Colour over a particle's life, in rising order of time.
    std::vector<ColorKey> ColorKeys;
};

}  // namespace Cinder
