#pragma once

#include <map>

#include "Engine/Core/Event.h"
#include "Scripts/Data/GameBooster.h"

namespace Cinder {

/// The boosters that are active now, at most one of a kind.
class GameBoostersData final : public Tracked {
public:
    Event<const GameBooster&> OnBoosterActivate;
    Event<const GameBooster&> OnBoosterDeactivate;

    const std::map<GameBoosterID, GameBooster>& ActiveGameBoosters() const { return activeGameBoosters; }
    bool BoosterIsActive(GameBoosterID id) const { return activeGameBoosters.contains(id); }

    /// Null when the kind is not active; good until the table changes.
    const GameBooster* TryGetAcitveBooster(GameBoosterID id) const;

    /// First deactivates an active booster of the same kind.
    void ActivateBooster(GameBooster booster);
    void DeactivateBooster(GameBoosterID id);

private:
    std::map<GameBoosterID, GameBooster> activeGameBoosters;
};

}  // namespace Cinder
