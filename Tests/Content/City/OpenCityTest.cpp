/*
 * Builds the city for each test, opens it up and lets its scenery settle, then answers questions
 * about it for the fixtures that derive from this one. The constructor reads the texts and fire
 * levels, builds the city, removes the locks and brings the zones to full size, with frames run in
 * between, and batches the scenery last. The sight queries share one runner and one SightHiding,
 * so each query moves the same body and shows everything again before it returns.
 */
#include "Content/City/OpenCityTest.h"

#include "Content/Actors/Actors.h"
#include "Content/GameDesign.h"
#include "Engine/Core/Asset.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Models.h"
#include "Engine/Rendering/Scenery.h"
#include "Localization/LocalizationData.h"
#include "Scripts/Components/ScenePiece.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Data/CameraFollowProperties.h"
#include "Scripts/DesignData/FireSourcesData.h"

namespace Cinder {
namespace {

/// Where the camera stands, once it has caught up, from a body that it follows on the street under its default preset.
Vec3 StreetCameraOffset() {
    CameraFollowProperties street;
    GameDesign{.Camera = Assets::Load("Design/Camera.json")}.ReadCameraPreset("Default", street);
    return street.RelativeOffcet();
}

}  // namespace

OpenCityTest::OpenCityTest() : streetCamera(StreetCameraOffset()) {
    LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
    const auto fireLevels = std::make_shared<FireSourcesData>(
        FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf));
    TheScene().Build([&] { city = BuildCity({fireLevels, Actors::TrappedPeople()}); });
    RunFrames(1);
    for (const auto& [name, zone] : city.Zones) {
        zone->ZoneLockObjectsParent->Destroy();
        for (const Ref<SceneObject>& scenery : zone->TargetScalingZones) scenery->SetLocalScale(Vec3(1));
    }
    RunFrames(2);
    // As drawing would: what stands still is batched into the cells of the scenery.
    for (int frame = 0; frame <= Scenery::SettlingFrames; ++frame) Scenery::Current().Settle();
}

const SceneObject& OpenCityTest::RunnerAt(Vec3 feet) {
    // Made on the first call and only moved after that, so a test holds one runner however many
    // spots it asks about.
    if (!runner) {
        runner = TheScene().Create("Figure");
        TheScene().Build([&] { Models::Build("Firefighter1", *runner); });
    }
    runner->SetPosition(feet);
    return *runner;
}

std::vector<const SceneObject*> OpenCityTest::HiddenBySightAt(Vec3 feet) {
    sight.Step(SettledEye(feet), &RunnerAt(feet), 0);
    std::vector<const SceneObject*> hidden;
    // The objects are copied out before ShowAll, which makes the next call start with nothing
    // hidden.
    for (const ScenePiece* piece : sight.Hidden()) hidden.push_back(&piece->Object());
    sight.ShowAll();
    return hidden;
}

const SceneObject& OpenCityTest::PlotOf(const SceneObject& object) {
    // Climbs until the parent is the root, which has no parent of its own. An object without a
    // parent comes back as it is.
    const SceneObject* plot = &object;
    while (plot->Parent() != nullptr && plot->Parent()->Parent() != nullptr) plot = plot->Parent();
    return *plot;
}

std::string OpenCityTest::PathOf(const SceneObject& object) {
    const SceneObject& plot = PlotOf(object);
    // Runs from the object upward without the plot, so chain[0] is the object, and the chain is
    // empty when the object is the plot itself.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at != &plot; at = at->Parent()) chain.push_back(at);
    std::string path = plot.Name;
    if (chain.size() > 2) path += "/..";
    // Counts down so that the object comes last: a door in walls in a house on a plot named Farm
    // reads Farm/../walls/door.
    for (size_t i = std::min<size_t>(chain.size(), 2); i-- > 0;) path += "/" + chain[i]->Name;
    return path;
}

}  // namespace Cinder
