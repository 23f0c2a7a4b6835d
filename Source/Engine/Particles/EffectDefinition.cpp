/*
 * Reads an effect asset into its settings and a list of layers. The settings hold base values, and
 * much of what a layer gives is a factor of them, multiplied when particles are born. Keys that
 * are left out keep the defaults of the structs, which are therefore part of the format. Bad
 * values are reported through the AssetValue they came from.
 */
#include "Engine/Particles/EffectDefinition.h"

#include "Engine/Core/Asset.h"
#include "Engine/Rendering/Palette.h"

namespace Cinder {
namespace {

constexpr int largestBurst = 500;

Color ReadColor(const AssetValue& value) {
    const auto color = Palette::Find(value.As<std::string>());
    // Fail has to leave by an exception, since the next line dereferences the result.
    if (!color) value.Fail("a colour of the palette");
    return *color;
}

std::vector<ColorKey> ReadColorKeys(const AssetValue& owner) {
    std::vector<ColorKey> keys;
    for (const AssetValue& key : owner.ItemsOf("colors")) {
        const std::vector<AssetValue> pair = key.Items();
        if (pair.size() != 2) key.Fail("[time, colour]");
        // The lower bound is the previous key's time, which keeps the keys in the rising order
        // that sampling relies on: 0.5 may be followed by 0.5 or 0.8, but not by 0.3.
        keys.push_back({pair[0].Within(keys.empty() ? 0 : keys.back().Time, 1.0f), ReadColor(pair[1])});
    }
    return keys;
}

Spread ReadSpread(const AssetValue& owner, std::string_view name, Spread fallback = {}) {
    const auto value = owner.Find(name);
    if (!value) return fallback;
    // A single number stands for both ends, so 3 becomes {3, 3} and every particle draws the same
    // value, while [1, 2] draws between the two. [2, 1] fails below.
    const Vec2 ends = value->IsNumber() ? Vec2(value->As<float>()) : value->As<Vec2>();
    if (ends.x < 0 || ends.x > ends.y) value->Fail("a number or [least, most], none below 0");
    return {ends.x, ends.y};
}

BillboardShape ReadShape(const AssetValue& value) {
    using enum BillboardShape;
    // A new shape can be used by a layer only once it has a name here.
    return value.OneOf<BillboardShape>({{"softDisc", SoftDisc},
                                        {"disc", Disc},
                                        {"puff", Puff},
                                        {"flame", Flame},
                                        {"droplet", Droplet},
                                        {"star", Star},
                                        {"spark", Spark},
                                        {"heart", Heart},
                                        {"smile", Smile},
                                        {"ring", Ring},
                                        {"square", Square}});
}

void ReadLook(const AssetValue& value, EffectLayer& layer) {
    using Facing = EffectLayer::Facing;
    layer.Shape = ReadShape(value["shape"]);
    if (const auto faces = value.Find("faces")) {
        layer.Faces =
            faces->OneOf<Facing>({{"camera", Facing::Camera}, {"motion", Facing::Motion}, {"ground", Facing::Ground}});
    }
    layer.Stretch = value.Get("stretch", layer.Stretch);
    layer.Glow = value.Get("glow", layer.Glow);
    layer.Growth = value.Get("growth", layer.Growth);
    layer.Opacity = value.Get("opacity", layer.Opacity);
    // Without keys the list stays empty and the cloud takes the colours of the effect's settings;
    // tints, if there are any, override both.
    layer.ColorKeys = ReadColorKeys(value);
    for (const AssetValue& tint : value.ItemsOf("tints")) layer.Tints.push_back(ReadColor(tint));
}

void ReadBirth(const AssetValue& value, EffectLayer& layer) {
    // Bounded because the cloud makes the whole burst in a single CatchUp.
    if (const auto burst = value.Find("burst")) layer.Burst = burst->Within(0, largestBurst);
    // Delays the particles of the burst only; those that come from the rate ignore it.
    layer.Delay = ReadSpread(value, "delay");
    layer.Rate = value.Get("rate", layer.Rate);
    layer.Radius = ReadSpread(value, "radius");
    layer.Cone = ReadSpread(value, "cone");
    // Size and lifetime fall back to {1, 1}, the effect's own value, where the other spreads fall
    // back to 0. With an effect size of 2, a layer size of [0.5, 1.5] gives widths from 1 to 3.
    layer.Size = ReadSpread(value, "size", layer.Size);
    layer.Speed = ReadSpread(value, "speed");
    layer.Lifetime = ReadSpread(value, "lifetime", layer.Lifetime);
    layer.Offset = value.Get("offset", layer.Offset);
}

void ReadMotion(const AssetValue& value, EffectLayer& layer) {
    // A factor of the effect's radial velocity, so it does nothing while that is 0, its default.
    // The values below are used as they stand, without scaling.
    layer.Radial = value.Get("radial", layer.Radial);
    layer.Drift = value.Get("drift", layer.Drift);
    layer.Gravity = value.Get("gravity", layer.Gravity);
    layer.Drag = value.Get("drag", layer.Drag);
    layer.Sway = value.Get("sway", layer.Sway);
    layer.Orbit = value.Get("orbit", layer.Orbit);
    layer.Tilt = value.Get("tilt", layer.Tilt);
    layer.Spin = value.Get("spin", layer.Spin);
}

EffectLayer ReadLayer(const AssetValue& value) {
    // Has to list each key that the three readers below look up; a new key goes in both places.
    value.AllowOnly({"shape", "faces",   "stretch", "glow", "growth", "opacity", "colors",   "tints",  "burst",
                     "delay", "rate",    "radius",  "cone", "size",   "speed",   "lifetime", "offset", "radial",
                     "drift", "gravity", "drag",    "sway", "orbit",  "tilt",    "spin"});
    EffectLayer layer;
    ReadLook(value, layer);
    ReadBirth(value, layer);
    ReadMotion(value, layer);
    // Such a layer would never emit. A burst alone is enough, as the cloud takes a rate of 0 or
    // less to mean no steady stream.
    if (layer.Burst == 0 && layer.Rate <= 0) value.Fail("a rate or a burst above 0");
    return layer;
}

EmitterSettings ReadSettings(const AssetValue& asset) {
    // Apart from the radial velocity these defaults are 1, so in an asset that leaves them out the
    // layers' factors act as plain values: a layer rate of 20 is 20 particles a second.
    const EmitterSettings unit;
    // Designated initialisers have to follow the order in which the members are declared. Target
    // is not read from the asset and stays empty.
    return {.ShapeRadius = asset.Get("radius", unit.ShapeRadius),
            .ConeAngle = asset.Get("cone", unit.ConeAngle),
            .StartSize = asset.Get("size", unit.StartSize),
            .StartSpeed = asset.Get("speed", unit.StartSpeed),
            .StartLifetime = asset.Get("lifetime", unit.StartLifetime),
            .EmissionRate = asset.Get("rate", unit.EmissionRate),
            .RadialVelocity = asset.Get("radial", unit.RadialVelocity),
            .ColorKeys = ReadColorKeys(asset)};
}

}  // namespace

EffectDefinition EffectDefinition::Read(const AssetValue& asset) {
    asset.AllowOnly({"oneShot", "playsByItself", "aimed", "radius", "cone", "size", "speed", "lifetime", "rate",
                     "radial", "colors", "layers"});
    EffectDefinition effect;
    effect.Settings = ReadSettings(asset);
    effect.OneShot = asset.Get("oneShot", false);
    effect.PlaysByItself = asset.Get("playsByItself", false);
    effect.Aimed = asset.Get("aimed", false);
    // Layers keep the order of the asset. One that fails ends the whole read, so no effect comes
    // back with layers missing.
    for (const AssetValue& layer : asset["layers"].Items()) effect.Layers.push_back(ReadLayer(layer));
    return effect;
}

}  // namespace Cinder
