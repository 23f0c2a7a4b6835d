#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

class AssetValue;

/// How a joint departs from the way its model was built.
struct JointPose {
    Vec3 Move;
    Vec3 Turn;  ///< Euler degrees.
};

JointPose Lerp(const JointPose& from, const JointPose& to, float fraction);

/// A looping motion of some joints.
struct AnimationClip {
    /// Keys are evenly spaced over the loop.
    struct Track {
        std::vector<Vec3> Moves;
        std::vector<Vec3> Turns;

        bool IsEmpty() const { return Moves.empty() && Turns.empty(); }
    };

    /// `phase` runs from 0 to 1 over the loop. A joint that the clip leaves alone is at rest.
    JointPose Sample(size_t joint, float phase) const;

    std::string Name;
    float Seconds = 1;
    std::optional<size_t> RateParameter;
    std::vector<Track> Tracks;  ///< One for each joint of the set.
};

/// Plays a clip, or a blend of two.
struct AnimationState {
    std::string Name;
    size_t Clip = 0;
    size_t BlendClip = 0;
    std::optional<size_t> BlendParameter;

    std::optional<int> Trigger;            ///< The hash of the trigger that enters it.
    std::optional<size_t> WhileParameter;  ///< A bool that enters it when set, and leaves it when cleared.
};

struct AnimationLayer {
    float Weight = 1;
    std::vector<AnimationState> States;  ///< It begins in the first, and falls back to it.
    std::vector<size_t> Joints;          ///< Those that any of its clips moves.
};

/// An asset of `Assets/Animations`; docs/effects.md gives its format. Its parts refer to each other by index.
struct AnimationSet {
    struct Parameter {
        std::string Name;
        int Id = 0;
        float Initial = 0;
    };

    /// Throws AssetError.
    static AnimationSet Read(const AssetValue& asset);

    std::optional<size_t> FindParameter(int id) const;

    float FadeSeconds = 0;
    std::vector<std::string> Joints;
    std::vector<Parameter> Parameters;
    std::vector<AnimationClip> Clips;
    std::vector<AnimationLayer> Layers;
};

}  // namespace Cinder
