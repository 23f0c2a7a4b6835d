/*
 * Connects the systems that move the player, the helpers and the traffic to the joystick, the city
 * and the model data they work with. All of it comes from the one GameParts argument and goes
 * straight into system fields. The joystick hint is dereferenced on the way, so the HUD has to be
 * built before WireBodies runs.
 */
#include "Content/Actors/Actors.h"
#include "Content/GameParts.h"
#include "Scripts/Components/EventTriggerActionsHub.h"
#include "Scripts/Components/MoveHelper.h"
#include "Scripts/Systems/Game/Bodies/CarsAISystem.h"
#include "Scripts/Systems/Game/Bodies/FireCarMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicopterMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/JoystickSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerDataInstallSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerMovementSystem.h"
#include "Scripts/Systems/Game/Bodies/RunningPlayerMoveSystem.h"
#include "Scripts/Systems/Game/Helpers/HelpersInstallSystem.h"

namespace Cinder {

void WireBodies(const GameParts& parts) {
    parts.System<PlayerDataInstallSystem>().improvingObjects = parts.Models;

    auto& joystick = parts.System<JoystickSystem>();
    joystick.area = parts.Hud.Joystick.Area;
    joystick.stick = parts.Hud.Joystick.Knob;
    joystick.stickArea = parts.Hud.Joystick.Ring;
    joystick._helper = parts.Hud.Joystick.Hint;

    auto& movement = parts.System<PlayerMovementSystem>();
    // Pairs three control modes with the system that moves the body in that mode, so running,
    // driving and flying share one list.
    movement.playerMoversInfo = {{CurrentControl::Running_Player, parts.System<RunningPlayerMoveSystem>()},
                                 {CurrentControl::Car_Player, parts.System<FireCarMoveSystem>()},
                                 {CurrentControl::Helicopter_Player, parts.System<HelicopterMoveSystem>()}};
    // JoystickSystem gets the hint component, while this system gets the object that the component
    // holds.
    movement._helper = parts.Hud.Joystick.Hint->_helperObject;

    auto& helpers = parts.System<HelpersInstallSystem>();
    helpers.improveObjects = parts.Models;
    helpers.helperSpawnPosition = parts.City.Point("HelperSpawn");
    helpers.helpersInstalSpawnPositionsParent = parts.City.HelperStartSpots;

    auto& traffic = parts.System<CarsAISystem>();
    traffic.wayCreator = parts.City.Ways;
    traffic.carTemplates = Actors::TrafficCars();
}

}  // namespace Cinder
