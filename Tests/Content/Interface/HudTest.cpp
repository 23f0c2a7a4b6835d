/*
 * Builds the scene that HUD tests run in and gives them shortcuts to drive it. StartHud sets up
 * the camera, the bodies and the HUD before it calls compose, so compose can already read hud and
 * add zones and systems. AddZone makes a zone with its volume, Ignite registers and lights it, and
 * Enter and Leave report crossings without moving a body.
 */
#include "Content/Interface/HudTest.h"

#include "Engine/Core/Asset.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Components/FireCar.h"
#include "Scripts/Components/Helicopter.h"
#include "Scripts/Components/RunningPlayer.h"
#include "Scripts/Systems/Game/Services/ReferencesFindSystem.h"
#include "Scripts/Systems/Game/Zones/GameZoneHandleSystem.h"

namespace Cinder {
namespace {

// Overrides the body's own OnCreate with nothing, so none of the setup written there runs in the
// test scene.
template <class Body>
class Standing final : public Body {
    void OnCreate() override {}
};

}  // namespace

void HudTest::StartHud(const std::function<void()>& compose) {
    StartGame([this, compose] {
        auto& camera = TheScene().Create("Camera", {0, 30, 0}).Add<Camera>();
        camera.Object().SetRotation(FromEuler({90, 0, 0}));
        camera.Orthographic = true;
        camera.OrthographicSize = 9.6f;
        TheScene().Create("Runner").Add<Standing<RunningPlayer>>();
        TheScene().Create("Car").Add<Standing<FireCar>>();
        TheScene().Create("Helicopter").Add<Standing<Helicopter>>();

        hud = BuildHud();
        AddSystem<ReferencesFindSystem>();
        AddSystem<GameZoneHandleSystem>();
        compose();
    });
    // Tests start with full tanks; one that needs an empty tank lowers the stock afterwards
    // through Tank().
    for (ExtinguishingEquipment* equipment : Saved().GetAllExtinguishingProperties()) {
        equipment->ExtinguisherStock.SetStock(equipment->ExtinguisherStock.Capacity());
    }
}

Ref<GameZoneBoundsComponent> HudTest::AddVolume(GameZoneID kind, Vec3 position) {
    auto& volume = TheScene().Create("Volume", position).Add<GameZoneBoundsComponent>();
    volume.GameZoneID = kind;
    volume.Bounds = {position, Vec3(2)};
    return volume;
}

Ref<FireZone> HudTest::AddZone(Vec3 position, CurrentControl meantFor, int fires) {
    auto& zone = TheScene().Create("Zone", position).Add<FireZone>();
    zone.fireSourcesData = std::make_shared<FireSourcesData>(
        FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf));
    zone.TargetPlayerControl = meantFor;
    zone.AttachedGameZoneBounds = AddVolume(GameZoneID::Fire_Extinguishing_Zone, position);
    // The volume carries its zone along, so code that handles a crossing can get from the volume
    // to the fires.
    zone.AttachedGameZoneBounds->optionalArgs = {zone};
    for (int i = 0; i < fires; ++i) {
        SceneObject& fire = zone.Object().AddChild("Fire", {i, 0, 0});
        fire.AddChild("Scorch");
        fire.Add<FireSourceComponent>().Intensity = 4;
    }
    return zone;
}

void HudTest::Ignite(FireZone& zone) {
    Shared().ExtinguishingProgress.AddUnlockedFireZone(zone);
    zone.SetFiresActive(true);
}

// The handler is called directly with the object under control at that moment, so a test has to
// change the control first if another body is to cross.
void HudTest::Enter(GameZoneBoundsComponent& volume) {
    volume.OnTriggerEnter(Controls().CurrentPlayer()->Object());
}

void HudTest::Leave(GameZoneBoundsComponent& volume) {
    volume.OnTriggerExit(Controls().CurrentPlayer()->Object());
}

}  // namespace Cinder
