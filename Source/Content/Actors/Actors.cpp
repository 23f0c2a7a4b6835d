/*
 * Fills the lists of models by level, by calling the template factories once for each level.
 */
#include "Content/Actors/Actors.h"

#include "Scripts/DesignData/ImprovingObjects.h"

namespace Cinder::Actors {
namespace {

// Levels count from 1, so a count of 3 gives entries for levels 1, 2 and 3, in that order.
template <class T>
std::vector<ObjectImproveData<T>> Levels(int count, Template<T> (*modelOf)(int level)) {
    std::vector<ObjectImproveData<T>> levels;
    for (int level = 1; level <= count; ++level) levels.push_back({level, modelOf(level)});
    return levels;
}

}  // namespace

// Replaces the three lists whole. The helicopter has a single level, so its list is written out by
// hand.
void ListBodyModels(ImprovingObjects& models, const Bounds& cityLimits) {
    models.PlayerImproveLevels = Levels(FirefighterLevels, &Firefighter);
    models.HelpersImproveLevels = Levels(HelperLevels, &HiredHelper);
    models.TransportImproveLevels = {{CurrentControl::Car_Player, Levels(FireEngineLevels, &FireEngine)},
                                     {CurrentControl::Helicopter_Player, {{1, FireHelicopter(cityLimits)}}}};
}

}  // namespace Cinder::Actors
