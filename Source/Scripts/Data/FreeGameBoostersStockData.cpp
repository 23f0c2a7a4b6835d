/*
 * Counts free boosters by kind, starting with one of each, and repairs the counts after a load.
 */
#include "Scripts/Data/FreeGameBoostersStockData.h"

#include <algorithm>

#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

FreeGameBoostersStockData::FreeGameBoostersStockData() {
    for (const GameBoosterID id : ValuesOf<GameBoosterID>()) freeBoosters.push_back({id, 1});
}

int FreeGameBoostersStockData::GetFreeBoostersCount(GameBoosterID id) const {
    const auto cell = std::ranges::find(freeBoosters, id, &Cell::Key);
    return cell == freeBoosters.end() ? 0 : cell->Value;
}

void FreeGameBoostersStockData::AddFreeBoosters(GameBoosterID id, int count) {
    const auto cell = std::ranges::find(freeBoosters, id, &Cell::Key);
    // An unlisted kind is ignored without an event; no cell is created for it.
    if (cell == freeBoosters.end()) return;
    cell->Value += count;
    OnCountChange.Raise();
}

void FreeGameBoostersStockData::AfterLoad() {
    // Ids that have no name in the enum are dropped first, then the remaining counts are forced
    // into the range from zero to LargestCount.
    std::erase_if(freeBoosters, [](const Cell& cell) { return NameOf(cell.Key).empty(); });
    for (Cell& cell : freeBoosters) cell.Value = std::clamp(cell.Value, 0, Tornel::LargestCount);
}

}  // namespace Cinder
