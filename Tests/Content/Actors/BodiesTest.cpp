/*
 * Builds the small world in which the body tests run, and gives them shortcuts to move its bodies.
 * Start lays the ground, spawns the three bodies, wires the movement systems to a fresh HUD and
 * then lets the test add its own parts. The other helpers work on that running game, so they come
 * after Start or, as with AddFireZone, inside its compose step.
 */
#include "Content/Actors/BodiesTest.h"

#include "Engine/Core/Asset.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Physics/DynamicBody.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/GameZoneBoundsComponent.h"
#include "Scripts/Components/Helper.h"
#include "Scripts/DesignData/FireSourcesData.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/Systems/Game/Bodies/FireCarMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/HelicopterMoveSystem.h"
#include "Scripts/Systems/Game/Bodies/JoystickSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerDataInstallSystem.h"
#include "Scripts/Systems/Game/Bodies/PlayerMovementSystem.h"
#include "Scripts/Systems/Game/Bodies/RunningPlayerMoveSystem.h"
#include "Scripts/Systems/Game/Fire/FireExtinguisherInstallSystem.h"
#include "Scripts/Systems/Game/Services/ReferencesFindSystem.h"
#include "Scripts/Systems/Game/Zones/GameZoneHandleSystem.h"

namespace Cinder {
namespace {

// The box reaches sideways from the center but only upwards from its height. With the garage at
// (-60, 0, -60) and a reach of 4 it covers x and z from -64 to -56 and y from 0 to 7.
GameZoneBoundsComponent& AddVolume(GameZoneID kind, Vec3 center, float reach) {
    SceneObject& object = AddTrigger(center - Vec3(reach, 0, reach), center + Vec3(reach, 7, reach)).Object();
    auto& volume = object.Add<GameZoneBoundsComponent>();
    volume.GameZoneID = kind;
    return volume;
}

}  // namespace

void BodiesTest::Start(const std::function<void()>& compose) {
    StartGame([this, compose] {
        AddGround();
        AddVolume(GameZoneID::Garage_Zone, Garage, 4);
        TheScene().Create("Camera", {90, 10, 90}).Add<Camera>().Object().SetRotation(FromEuler({90, 0, 0}));
        Actors::Civilian().Spawn();
        Actors::FireEngine(1).Spawn({.Position = Garage});
        Actors::FireHelicopter(CityLimits).Spawn({.Position = Vec3(60, 5, -60)});
        auto models = std::make_shared<ImprovingObjects>();
        Actors::ListBodyModels(*models, CityLimits);
        hud = BuildHud();

        AddSystem<ReferencesFindSystem>();
        AddSystem<PlayerDataInstallSystem>().improvingObjects = models;
        AddSystem<FireExtinguisherInstallSystem>();
        AddSystem<GameZoneHandleSystem>();
        auto& joystick = AddSystem<JoystickSystem>();
        joystick.area = hud.Joystick.Area;
        joystick.stick = hud.Joystick.Knob;
        joystick.stickArea = hud.Joystick.Ring;
        joystick._helper = hud.Joystick.Hint;
        auto& movement = AddSystem<PlayerMovementSystem>();
        // Each mover is found by the control it serves, so a body without an entry here would have
        // no system listed to move it.
        movement.playerMoversInfo = {{CurrentControl::Running_Player, AddSystem<RunningPlayerMoveSystem>()},
                                     {CurrentControl::Car_Player, AddSystem<FireCarMoveSystem>()},
                                     {CurrentControl::Helicopter_Player, AddSystem<HelicopterMoveSystem>()}};
        movement._helper = hud.Joystick.Hint->_helperObject;
        // Comes last, so a test's scenery and systems are added when the bodies, the HUD and the
        // movement systems are already in place.
        compose();
    });
    RunFrames(3);
}

// The fires are given in world positions, like the center. The zone gets its own freshly read
// FireSourcesData, so a change to one zone's data does not show in another.
FireZone& BodiesTest::AddFireZone(Vec3 center, const std::vector<Vec3>& fires) {
    auto& zone = TheScene().Create("Fires", center).Add<FireZone>();
    zone.fireSourcesData = std::make_shared<FireSourcesData>(
        FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf));
    zone.AllowOtherControls = true;
    zone.AttachedGameZoneBounds = AddVolume(GameZoneID::Fire_Extinguishing_Zone, center, 8);
    // Links the volume back to its zone; the zone already holds the volume, so each can be reached
    // from the other.
    zone.AttachedGameZoneBounds->optionalArgs = {Ref(zone)};
    // Children are placed relative to the zone: with the center at (60, 0, -60), a fire at (60, 0,
    // -56.5) gets the offset (0, 0, 3.5).
    for (const Vec3& fire : fires)
        zone.Object().AddChild("Fire", fire - center).Add<FireSourceComponent>().Intensity = 5;
    return zone;
}

// The stick keeps its position after the time is up, so a following RunSeconds continues the same
// drive. Steering with {} lets it go.
void BodiesTest::Steer(Vec2 stick, float seconds) {
    Input().SetJoystickOffcet(stick);
    RunSeconds(seconds);
}

// Clears both velocities, since a moved body would otherwise carry the motion of the previous leg
// into the new place. Control changes last, once the engine stands where the test wants it.
void BodiesTest::TakeEngine(Vec3 position, float yaw) {
    Engine().Object().SetWorldPose({position, AngleAxis(yaw, Axis::Up)});
    Engine().CarElements.PhysicsBody->SetVelocity({});
    Engine().CarElements.PhysicsBody->SetAngularVelocity({});
    Controls().ChangeCurrentControl(CurrentControl::Car_Player);
}

Helper& BodiesTest::HireHelper(Vec3 position) {
    Helper& helper = Actors::HiredHelper(1).Spawn({.Position = position});
    Saved().HelpersData.AddHelper(helper);
    return helper;
}

}  // namespace Cinder
