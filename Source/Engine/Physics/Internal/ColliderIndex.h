#pragma once

#include <array>
#include <bit>
#include <vector>

#include "Engine/Physics/Internal/PhysicsProxy.h"

namespace Cinder {

/// Finds colliders by their bounding boxes. A town has so few that one packed list a layer is quicker than a tree,
/// and it is walked in the same order in every run.
class ColliderIndex {
public:
    void Add(PhysicsProxy& proxy);
    void Update(PhysicsProxy& proxy);
    void Remove(PhysicsProxy& proxy);

    /// Everything but triggers. `visit` must not change the index.
    template <class Visitor>
    void ForEachIn(const Bounds& region, uint32_t layerMask, Visitor visit) const {
        for (; layerMask != 0; layerMask &= layerMask - 1) Scan(lists[std::countr_zero(layerMask)], region, visit);
    }

    template <class Visitor>
    void ForEachTriggerIn(const Bounds& region, Visitor visit) const {
        Scan(lists[triggerList], region, visit);
    }

private:
    static constexpr int layerCount = 32;
    static constexpr int triggerList = layerCount;

    struct Entry {
        Vec3 Min;
        Vec3 Max;
        PhysicsProxy* Proxy = nullptr;
    };

    template <class Visitor>
    static void Scan(const std::vector<Entry>& list, const Bounds& region, Visitor& visit) {
        if (list.empty()) return;
        const Vec3 min = region.Min();
        const Vec3 max = region.Max();
        for (const Entry& entry : list) {
            // Sideways, as one branch that is nearly always taken.
            if ((entry.Min.x > max.x) | (entry.Max.x < min.x) | (entry.Min.z > max.z) | (entry.Max.z < min.z)) continue;
            if (entry.Min.y <= max.y && entry.Max.y >= min.y) visit(*entry.Proxy);
        }
    }

    std::array<std::vector<Entry>, layerCount + 1> lists;
};

}  // namespace Cinder
