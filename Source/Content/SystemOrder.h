#pragma once

namespace Cinder {

class SceneObject;

/// Adds every game system to the game state, in the order in which they initialise, hear events and update.
void AddGameSystems(SceneObject& state);

}  // namespace Cinder
