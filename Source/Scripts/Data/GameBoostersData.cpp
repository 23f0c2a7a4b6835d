#include "Scripts/Data/GameBoostersData.h"

namespace Cinder {

const GameBooster* GameBoostersData::TryGetAcitveBooster(GameBoosterID id) const {
    const auto entry = activeGameBoosters.find(id);
    return entry == activeGameBoosters.end() ? nullptr : &entry->second;
}

// A copy: the caller's booster may be the very one that this replaces.
void GameBoostersData::ActivateBooster(GameBooster booster) {  // NOLINT(performance-unnecessary-value-param)
    DeactivateBooster(booster.GameBoosterID);
    activeGameBoosters[booster.GameBoosterID] = booster;
    OnBoosterActivate.Raise(booster);
}

void GameBoostersData::DeactivateBooster(GameBoosterID id) {
    if (const auto entry = activeGameBoosters.extract(id)) OnBoosterDeactivate.Raise(entry.mapped());
}

}  // namespace Cinder
