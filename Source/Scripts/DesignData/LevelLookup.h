#pragma once

#include <algorithm>
#include <vector>

namespace Cinder {

/// The first entry of that level, or else the last; throws std::out_of_range for an empty table.
template <class Entry, class LevelOf>
const Entry& EntryOfLevel(const std::vector<Entry>& table, int level, LevelOf levelOf) {
    const auto entry = std::ranges::find(table, level, levelOf);
    return entry != table.end() ? *entry : table.at(table.size() - 1);
}

}  // namespace Cinder
