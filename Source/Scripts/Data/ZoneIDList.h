#pragma once

#include <algorithm>
#include <set>
#include <vector>

/// What the saved lists of zone ids have in common: each id stands once, in the order it came.
namespace Cinder::ZoneIDList {

inline bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

inline void DropDuplicates(std::vector<int>& ids) {
    std::set<int> seen;
    std::erase_if(ids, [&seen](int id) { return !seen.insert(id).second; });
}

}  // namespace Cinder::ZoneIDList
