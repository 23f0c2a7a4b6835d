#pragma once

#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Cinder {

class PhysicsProxy;

/// Turns the pairs of colliders that touch in each step into reports of those that begin and end.
class PairTracker {
public:
    using Callback = void (Component::*)(SceneObject&);

    PairTracker(Callback begin, Callback end);

    /// They touch in this step; saying so twice does no harm.
    void Note(PhysicsProxy& a, PhysicsProxy& b);

    /// Closes the step: reports the pairs that have ended, then those that are new, each by the age of its colliders.
    void Report();

private:
    struct Pair {
        std::pair<uint64_t, uint64_t> Serials;
        Ref<PhysicsProxy> Older;
        Ref<PhysicsProxy> Younger;

        bool operator==(const Pair& other) const { return Serials == other.Serials; }
        auto operator<=>(const Pair& other) const { return Serials <=> other.Serials; }
    };

    static void Deliver(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Callback callback);

    Callback onBegin;
    Callback onEnd;
    std::vector<Pair> previous;
    std::vector<Pair> current;
};

}  // namespace Cinder
