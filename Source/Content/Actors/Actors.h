#pragma once

#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Template.h"

namespace Cinder {

class AICarComponent;
class Helper;
class ImprovingObjects;
class Player;
class RunningPeopleComponent;
class SavedPeopleComponent;

/// The templates of everyone and everything that moves about the city. They are tuned in `Assets/Design/Bodies.json`;
/// a wrong value there throws AssetError. Levels count from 1.
namespace Actors {

inline constexpr int FirefighterLevels = 5;
inline constexpr int FireEngineLevels = 3;
inline constexpr int HelperLevels = 4;

/// The hero before he has picked up his gear.
Template<Player> Civilian();
Template<Player> Firefighter(int level);
Template<Player> FireEngine(int level);

/// Hovers at the height at which it is spawned, which should be about 5, and never leaves the air above `cityLimits`.
Template<Player> FireHelicopter(const Bounds& cityLimits);

Template<Helper> HiredHelper(int level);
std::vector<Template<RunningPeopleComponent>> RunningPeople();
std::vector<Template<SavedPeopleComponent>> TrappedPeople();
std::vector<Template<AICarComponent>> TrafficCars();

/// Fills the lists of the runner, the vehicles and the helpers; that of the fire base is the city's.
void ListBodyModels(ImprovingObjects& models, const Bounds& cityLimits);

}  // namespace Actors
}  // namespace Cinder
