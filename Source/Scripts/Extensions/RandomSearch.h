#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Ref.h"

namespace Cinder {

/// A point of the walkable surface within `searchDistance` of a random spot a step or two from `origin`; `origin`
/// itself when repeated tries find none.
Vec3 FindWalkablePointAround(Vec3 origin, float searchDistance);

/// The first item that fits, going round the list from a random place. Null, with nothing drawn, when none does.
template <class T, class Predicate>
T* FindFromRandomStart(const std::vector<Ref<T>>& items, Predicate fits) {
    if (std::ranges::none_of(items, [&](const Ref<T>& item) { return fits(*item); })) return nullptr;
    auto index = static_cast<size_t>(Random().Int(0, static_cast<int>(items.size())));
    while (!fits(*items[index])) index = (index + 1) % items.size();
    return items[index].Get();
}

}  // namespace Cinder
