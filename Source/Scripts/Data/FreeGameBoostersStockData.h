#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Scripts/Data/DictionaryCell.h"
#include "Scripts/Data/GameBoosterID.h"

namespace Cinder {

/// How many free boosters of each kind the player holds. A kind without a cell has none and cannot get any.
class FreeGameBoostersStockData {
public:
    using Cell = DictionaryCell<GameBoosterID, int>;

    FreeGameBoostersStockData();

    Event<> OnCountChange;

    const std::vector<Cell>& FreeBoosters() const { return freeBoosters; }
    int GetFreeBoostersCount(GameBoosterID id) const;
    bool FreeBoosterExist(GameBoosterID id) const { return GetFreeBoostersCount(id) > 0; }

    void AddFreeBoosters(GameBoosterID id, int count);
    void RemoveFreeBooster(GameBoosterID id) { AddFreeBoosters(id, -1); }

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member("freeBoosters", freeBoosters);
    }
    void AfterLoad();

private:
    std::vector<Cell> freeBoosters;
};

}  // namespace Cinder
