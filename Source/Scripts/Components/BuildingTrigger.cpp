/*
 * Tells the booster system when the player crosses the edge of a building's trigger volume, with
 * entry and exit sharing one helper.
 */
#include "Scripts/Components/BuildingTrigger.h"

#include "Engine/Core/Log.h"
#include "Scripts/Systems/Game/Rewards/GameBoostersReceiveSystem.h"

namespace Cinder {
namespace {

void ReportCrossing(const SceneObject& other, bool isInside) {
    if (other.Tag != "Player") return;
    // The flag means "inside", true on entry, and not "spawning allowed".
    GameBoostersReceiveSystem::Instance->ToggleBoosterSpawning(isInside);
    if (isInside) {
        Log::Info("ToggleBoosterSpawning false");
    } else {
        Log::Info("ToggleBoosterSpawning true");
    }
}

}  // namespace

void BuildingTrigger::OnTriggerEnter(SceneObject& other) {
    ReportCrossing(other, true);
}

void BuildingTrigger::OnTriggerExit(SceneObject& other) {
    ReportCrossing(other, false);
}

}  // namespace Cinder
