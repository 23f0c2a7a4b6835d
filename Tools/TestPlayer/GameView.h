#pragma once

#include "Engine/Math/Bounds.h"
#include "Scripts/Data/PlayerControlsData.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/Data/GameData.h"
#include "Tornel/Data/PlayerData.h"

namespace Cinder {

class SceneObject;

/// What the test player may look at. Every function but IsRunning needs the game scene to have started.
namespace GameView {

bool IsRunning();

inline Tornel::PlayerData& Saved() {
    return *Tornel::Bootstrap::PlayerData;
}

inline ExtinguishingProgress& Zones() {
    return Tornel::Bootstrap::GameData->ExtinguishingProgress;
}

PlayerControlsData& Controls();
CurrentControl Control();
Vec3 BodyPosition();
ExtinguishingEquipment& Equipment();

/// Along the ground.
float DistanceTo(Vec3 point);

/// Whether a point lies over a box, with `margin` added to its sides.
bool IsOver(const Bounds& box, Vec3 point, float margin = 0);

/// The first object moved by physics or by walking, the player's body among them, that lies outside `world` or
/// nowhere at all; null if every one is inside.
const SceneObject* BodyOutside(const Bounds& world);

/// Differs between two games that have gone differently.
uint64_t StateHash();

}  // namespace GameView

}  // namespace Cinder
