#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Core/Random.h"

namespace Cinder::Tornel::CollectionExtensions {

/// The element at a random index from `min` up to but not including `max`, where 0 stands for the list's size.
template <class T>
const T& GetRandom(const std::vector<T>& list, int min = 0, int max = 0, int* index = nullptr) {
    const int drawn = Random().Int(min, max == 0 ? static_cast<int>(list.size()) : max);
    if (index != nullptr) *index = drawn;
    return list.at(static_cast<size_t>(drawn));
}

/// Appends; a list that already has `maxCount` items loses its first instead of growing.
template <class T>
void Push(std::vector<T>& list, T item, size_t maxCount) {
    if (list.size() < maxCount) {
        list.push_back(std::move(item));
        return;
    }
    std::shift_left(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(maxCount), 1);
    list.at(maxCount - 1) = std::move(item);
}

}  // namespace Cinder::Tornel::CollectionExtensions
