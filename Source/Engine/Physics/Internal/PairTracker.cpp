/*
 * Collects the touching pairs of a step through Note, and in Report compares them with those of
 * the step before. Pairs missing now have ended, and pairs missing then have begun.
 */
#include "Engine/Physics/Internal/PairTracker.h"

#include <algorithm>

#include "Engine/Physics/Internal/PhysicsProxy.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {
namespace {

/// More than a busy step has, so that the lists never grow in play.
constexpr size_t usualPairs = 256;

bool IsPresent(const Ref<PhysicsProxy>& proxy) {
    return proxy && !proxy->Owner.IsDestroyed() && proxy->Owner.Object().IsActiveInScene();
}

}  // namespace

PairTracker::PairTracker(Callback begin, Callback end) : onBegin(begin), onEnd(end) {
    previous.reserve(usualPairs);
    current.reserve(usualPairs);
}

void PairTracker::Note(PhysicsProxy& a, PhysicsProxy& b) {
    if (&a.Owner.Object() == &b.Owner.Object()) return;
    // Ordering by serial gives both ways round one key: 7 with 3 and 3 with 7 are both (3, 7).
    PhysicsProxy& older = a.Serial < b.Serial ? a : b;
    PhysicsProxy& younger = a.Serial < b.Serial ? b : a;
    current.push_back({{older.Serial, younger.Serial}, older, younger});
}

void PairTracker::Report() {
    // Sorting brings duplicates together for unique and allows the binary searches in Deliver.
    // `previous` is sorted already, having been `current` a step ago.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());
    Deliver(previous, current, onEnd);
    Deliver(current, previous, onBegin);
    // Swapping lets both lists keep their memory.
    previous.swap(current);
    current.clear();
}

void PairTracker::Deliver(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Callback callback) {
    for (const Pair& pair : pairs) {
        if (std::binary_search(except.begin(), except.end(), pair)) continue;
        // Asked afresh for each pair, since an earlier callback may have destroyed or deactivated
        // an object.
        if (!IsPresent(pair.Older) || !IsPresent(pair.Younger)) continue;
        SceneObject& first = pair.Older->Owner.Object();
        SceneObject& second = pair.Younger->Owner.Object();
        first.Deliver(callback, second);
        second.Deliver(callback, first);
    }
}

}  // namespace Cinder
