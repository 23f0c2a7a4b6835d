#pragma once

#include <optional>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Particles/EmitterSettings.h"
#include "Engine/Rendering/Billboard.h"

namespace Cinder {

class AssetValue;

/// A number that is drawn anew for each particle.
struct Spread {
    float Min = 0;
    float Max = 0;
};

/// One kind of particle in an effect; docs/effects.md describes each member.
struct EffectLayer {
    enum class Facing { Camera, Motion, Ground };

    BillboardShape Shape = BillboardShape::SoftDisc;
    Facing Faces = Facing::Camera;
    float Stretch = 1;
    float Glow = 0;

    int Burst = 0;
    Spread Delay;

    // Factors of the effect's settings.
    float Rate = 0;
    Spread Radius;
    Spread Cone;
    Spread Size{1, 1};
    Spread Speed;
    Spread Lifetime{1, 1};
    float Radial = 0;

    Vec3 Offset;
    Vec3 Drift;
    float Gravity = 0;
    float Drag = 0;
    float Sway = 0;
    float Orbit = 0;
    float Tilt = 0;
    float Spin = 0;

    Curve Growth{{{0, 1}}};
    Curve Opacity{{{0, 1}}};
    std::vector<ColorKey> ColorKeys;  ///< Without any, those of the effect's settings.
    std::vector<Color> Tints;         ///< Each particle takes one of these in place of the keys.
};

/// An asset of `Assets/Effects`.
struct EffectDefinition {
    /// Throws AssetError.
    static EffectDefinition Read(const AssetValue& asset);

    EmitterSettings Settings;
    std::vector<EffectLayer> Layers;
    bool OneShot = false;
    bool PlaysByItself = false;

    /// Its axis is its object's forward instead of the world's up.
    bool Aimed = false;
};

}  // namespace Cinder
