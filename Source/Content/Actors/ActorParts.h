#pragma once

#include <string_view>

#include "Engine/Core/Asset.h"

namespace Cinder {

class ParticleEffect;
class Player;
class SceneObject;

/// What the templates of people and of vehicles have in common.
namespace Actors {

/// One section of the tuning asset.
AssetValue Tuning(std::string_view section);

/// A measure that must be above zero.
float Positive(const AssetValue& value);

/// Puts a water jet on the model's nozzle.
ParticleEffect& AddJet(SceneObject& root);

/// Tags the body as the player's, and gives it the sound that it makes.
void MarkAsPlayer(Player& body, std::string_view sound, float volume);

}  // namespace Actors
}  // namespace Cinder
