/*
 * Searches the current scene once at the start. GameBoostersReceiveSystem, for one, reads
 * HelicopterPlayer while it creates its pickups, so this has to run before it.
 */
#include "Scripts/Systems/Game/Services/ReferencesFindSystem.h"

#include "Engine/Scene/Scene.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Components/RunningPlayer.h"

namespace Cinder {

void ReferencesFindSystem::OnInit() {
    const Scene& scene = Scene::Current();
    PlayerControlsData->RunningPlayer = scene.Find<RunningPlayer>();
    PlayerControlsData->FireCarPlayer = scene.Find<FireCar>();
    PlayerControlsData->HelicopterPlayer = scene.Find<Helicopter>();
    GameData->ExtinguishingProgress.SetFireZones(scene.FindAll<FireZone>());
}

}  // namespace Cinder
