/*
 * Reads an animation set from an asset and samples the poses of its clips. Names are turned into
 * indices while reading: clips refer to joints and parameters, states to clips and parameters, and
 * layers to joints. These lists must therefore keep their order once the set is read. A name that
 * can't be resolved is reported through Fail on the value concerned.
 */
#include "Engine/Animation/AnimationSet.h"

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Asset.h"

namespace Cinder {
namespace {

// Shared by clip lengths and the fade time. Being above zero, it rules out a clip or fade of no
// length.
constexpr float shortestSeconds = 0.01f;
constexpr float longestSeconds = 60;

/// A closed Catmull-Rom spline through the keys.
Vec3 SampleLoop(const std::vector<Vec3>& keys, float phase) {
    const size_t count = keys.size();
    // No keys give zero and a single key holds still, so the spline below has at least two keys.
    if (count < 2) return keys.empty() ? Vec3(0) : keys.front();
    // With 4 keys, phase 0.3 gives position 1.2: index 1 and t 0.2, a fifth of the way from key 1
    // to key 2. The phase must not be negative, as the position is cast to an unsigned type.
    const float position = phase * static_cast<float>(count);
    const auto index = static_cast<size_t>(position);
    const float t = position - static_cast<float>(index);
    // Adding count first keeps the unsigned sum from dropping below zero: index 0 of 4 gives 3,
    // the last key. At phase 1 the index equals count, and the remainders lead back to the first
    // key.
    const Vec3 a = keys[(index + count - 1) % count];
    const Vec3 b = keys[index % count];
    const Vec3 c = keys[(index + 1) % count];
    const Vec3 d = keys[(index + 2) % count];
    // Gives b at t = 0 and c at t = 1, so the curve passes through the keys; a and d shape just
    // its slope.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// The index of the entry that `name` names.
template <class Entry>
size_t Resolve(const AssetValue& name, const std::vector<Entry>& entries, std::string_view expected) {
    // If two entries share a name, the first one wins.
    const auto found = std::ranges::find(entries, name.As<std::string>(), &Entry::Name);
    if (found == entries.end()) name.Fail(expected);
    return found - entries.begin();
}

// A missing member is fine and gives nothing, but one that names an unknown parameter fails.
std::optional<size_t> ReadParameter(const AssetValue& owner, std::string_view member, const AnimationSet& set) {
    const auto name = owner.Find(member);
    if (!name) return std::nullopt;
    return Resolve(*name, set.Parameters, "a parameter of the set");
}

AnimationClip ReadClip(const std::string& name, const AssetValue& value, const AnimationSet& set) {
    value.AllowOnly({"seconds", "rate", "move", "turn"});
    // Makes a track for every joint of the set, moved or not, so that tracks can be indexed by
    // joint number. Those left empty sample as zero.
    AnimationClip clip{.Name = name,
                       .Seconds = value["seconds"].Within(shortestSeconds, longestSeconds),
                       .RateParameter = ReadParameter(value, "rate", set),
                       .Tracks = std::vector<AnimationClip::Track>(set.Joints.size())};
    // The pointer to member lets one lambda fill both Moves and Turns.
    const auto readKeys = [&](std::string_view member, std::vector<Vec3> AnimationClip::Track::*channel) {
        if (!value.Has(member)) return;
        for (const auto& [joint, keys] : value[member].Members()) {
            const auto found = std::ranges::find(set.Joints, joint);
            if (found == set.Joints.end()) keys.Fail("a joint of the set");
            clip.Tracks[found - set.Joints.begin()].*channel = keys.AsList<Vec3>();
        }
    };
    readKeys("move", &AnimationClip::Track::Moves);
    readKeys("turn", &AnimationClip::Track::Turns);
    return clip;
}

AnimationState ReadState(const std::string& name, const AssetValue& value, const AnimationSet& set) {
    value.AllowOnly({"clip", "blendTo", "by", "trigger", "while"});
    const auto readClip = [&](std::string_view member) {
        return Resolve(value[member], set.Clips, "a clip of the set");
    };
    AnimationState state;
    state.Name = name;
    state.Clip = readClip("clip");
    state.BlendParameter = ReadParameter(value, "by", set);
    // Without "by" both clips are the same, so blending them changes nothing, and "blendTo" is not
    // read.
    state.BlendClip = state.BlendParameter ? readClip("blendTo") : state.Clip;
    state.WhileParameter = ReadParameter(value, "while", set);
    // Hashed with the same function as the parameter names.
    if (const auto trigger = value.Find("trigger")) state.Trigger = Animator::Hash(trigger->As<std::string>());
    return state;
}

AnimationLayer ReadLayer(const AssetValue& value, const AnimationSet& set) {
    value.AllowOnly({"weight", "states"});
    AnimationLayer layer;
    if (const auto weight = value.Find("weight")) layer.Weight = weight->Within(0.0f, 1.0f);
    for (const auto& [name, state] : value["states"].Members()) layer.States.push_back(ReadState(name, state, set));
    if (layer.States.empty()) value["states"].Fail("at least one state");

    // Lists, in ascending order, the joints that at least one state of the layer moves with either
    // of its clips. This needs the clips to be read already.
    for (size_t joint = 0; joint < set.Joints.size(); ++joint) {
        const auto movesJoint = [&](const AnimationState& state) {
            return !set.Clips[state.Clip].Tracks[joint].IsEmpty() ||
                   !set.Clips[state.BlendClip].Tracks[joint].IsEmpty();
        };
        if (std::ranges::any_of(layer.States, movesJoint)) layer.Joints.push_back(joint);
    }
    return layer;
}

}  // namespace

JointPose Lerp(const JointPose& from, const JointPose& to, float fraction) {
    return {Lerp(from.Move, to.Move, fraction), Lerp(from.Turn, to.Turn, fraction)};
}

// The phase covers the whole clip and Seconds plays no part, so the caller turns time into phase.
// Turns are splined as plain vectors, just like moves.
JointPose AnimationClip::Sample(size_t joint, float phase) const {
    return {SampleLoop(Tracks[joint].Moves, phase), SampleLoop(Tracks[joint].Turns, phase)};
}

// The order of reading matters: clips look up joints and parameters, and layers look up all three.
AnimationSet AnimationSet::Read(const AssetValue& asset) {
    asset.AllowOnly({"fadeSeconds", "joints", "parameters", "clips", "layers"});
    AnimationSet set;
    set.FadeSeconds = asset["fadeSeconds"].Within(shortestSeconds, longestSeconds);
    set.Joints = asset["joints"].AsList<std::string>();
    for (const auto& [name, initial] : asset["parameters"].Members()) {
        // Parameters are all stored as floats, so true starts as 1 and false as 0.
        const float value = initial.IsNumber() ? initial.As<float>() : static_cast<float>(initial.As<bool>());
        set.Parameters.push_back({name, Animator::Hash(name), value});
    }
    for (const auto& [name, clip] : asset["clips"].Members()) set.Clips.push_back(ReadClip(name, clip, set));
    for (const AssetValue& layer : asset["layers"].Items()) set.Layers.push_back(ReadLayer(layer, set));
    return set;
}

// Searches by the hash of the name and gives nothing for an unknown id, so callers must check the
// result.
std::optional<size_t> AnimationSet::FindParameter(int id) const {
    const auto found = std::ranges::find(Parameters, id, &Parameter::Id);
    if (found == Parameters.end()) return std::nullopt;
    return found - Parameters.begin();
}

}  // namespace Cinder
