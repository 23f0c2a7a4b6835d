/*
 * Builds the whole game scene in one pass: the design data, the city made from it, the bodies at
 * the city's points, the screens, and the framework with its camera and systems. These are then
 * gathered in a GameParts and handed to the Wire functions, which run last because they connect
 * what the earlier steps have built.
 */
#include "Content/GameScene.h"

#include "Content/Actors/Actors.h"
#include "Content/GameParts.h"
#include "Content/SystemOrder.h"
#include "Engine/Rendering/Camera.h"
#include "Localization/LocalizationData.h"
#include "Localization/LocalizationHolder.h"
#include "Scripts/Components/Player.h"
#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/DesignData/ImprovingObjects.h"
#include "Scripts/Screens/GameUIScreen.h"
#include "Tornel/Bootstrap.h"
#include "Tornel/Installers/CameraInstaller.h"
#include "Tornel/Installers/Framework.h"

namespace Cinder {
namespace {

/// The scene's own bodies only hold the places: the saved levels' models replace them as the game starts.
void PlaceBodies(const City& city) {
    const auto at = [&city](std::string_view point) {
        return SpawnPlace{.Position = city.Points[point].Position, .Rotation = city.Points[point].Rotation};
    };
    Actors::Firefighter(1).Spawn(at("PlayerStart"));
    Actors::FireEngine(1).Spawn(at("EngineStart"));
    Actors::FireHelicopter(city.Limits).Spawn(at("HelicopterStart"));
}

void AddCamera(const GameDesign& design, Vec3 followed, Tornel::Bootstrap& bootstrap) {
    CameraFollowProperties preset;
    design.ReadCameraPreset("Default", preset);
    SceneObject& object = Scene::Current().Create("Camera", followed + preset.RelativeOffcet());
    // The camera stands at followed + offset and looks at followed + look offset, so the followed
    // point cancels out: offsets of (0, 10, -8) and (0, 0, 2) would give the direction (0, -10,
    // 10).
    object.SetRotation(LookRotation(preset.CameraLookOffcet() - preset.RelativeOffcet()));
    auto& camera = object.Add<Camera>();
    camera.FieldOfView = design.Camera["FieldOfView"].Within(10.0f, 120.0f);

    auto& fitting = bootstrap.Object().Add<Tornel::CameraInstaller>();
    fitting.scaleFOV = true;
    fitting.cameras = {camera};
    fitting.targetResolution = ReferenceCanvasSize;
    bootstrap.installers.emplace_back(fitting);
}

std::shared_ptr<const ImprovingObjects> ListModels(const City& city) {
    auto models = std::make_shared<ImprovingObjects>();
    Actors::ListBodyModels(*models, city.Limits);
    // Levels count from 2: the first upgrade is listed as level 2, the next as level 3, all in the
    // same pose.
    for (int level = 2; const Template<>& station : city.FireBaseUpgrades) {
        models->FireBaseImproveLevels.push_back({{level++, station}, city.FireBasePose});
    }
    return models;
}

}  // namespace

void BuildGameScene() {
    const GameDesign design = GameDesign::Load();
    const City city = BuildCity({.FireLevels = design.FireLevels, .TrappedPeople = Actors::TrappedPeople()});
    PlaceBodies(city);

    const Hud hud = BuildHud();
    // Needs the movement hint's content, which BuildHud has set by now.
    const ShopScreens shops = BuildShopScreens(*hud.Main->TutorialMoveContent);

    SceneObject& game = Scene::Current().Create("Game");
    game.Add<LocalizationHolder>().localizationData = LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
    const Tornel::Framework framework = Tornel::AddFramework(game);
    AddCamera(design, city.Point("PlayerStart"), framework.Bootstrap);
    // GameParts::System looks for a child of this object by class name, so the systems must be
    // added before any wiring.
    AddGameSystems(framework.GameState);

    // The parts refer to locals that end with this function, so wiring may pass on the shared
    // pointers and scene objects but must not keep a reference to the parts themselves.
    const GameParts parts{design, city, hud, shops, ListModels(city), framework.GameState};
    WireBodies(parts);
    WireCamera(parts);
    WireZones(parts);
    WireHud(parts);
    WireShops(parts);
    WireRewards(parts);
    WireFeedback(parts);
    WireServices(parts);
    WireTutorial(parts);
}

}  // namespace Cinder
