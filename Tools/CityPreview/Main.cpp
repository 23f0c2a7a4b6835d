/*
 * Draws the city into a PNG file without playing the game: the whole map, one plot, or the game's
 * own view of a player at chosen spots. Preview picks the lens and the centre, Stage builds the
 * city in the state that the options ask for, Shoot lets it run for a while and captures it, and
 * SideBySide joins the pictures into one sheet. The application must exist before the scene is
 * used, and the offscreen context before the renderer. For each spot a figure is placed,
 * photographed and removed again, so the pictures share one scene but not their figures.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "Content/Actors/Actors.h"
#include "Content/City/CityPlan.h"
#include "Engine/Core/Asset.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Models.h"
#include "Engine/Rendering/OffscreenContext.h"
#include "Engine/Rendering/Renderer.h"
#include "Localization/LocalizationData.h"
#include "Platform/Application.h"
#include "Scripts/Components/ComingHouseComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/ScenePiece.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/DesignData/FireSourcesData.h"
#include "Scripts/Systems/Game/Camera/SightHiding.h"

namespace Cinder {
namespace {

// Shoot runs each of these for two time steps, so a picture is taken after the time of 90 steps.
constexpr int warmUpFrames = 45;  // for the flames to rise and the scenery to be batched

struct Options {
    std::string Plot;
    std::vector<std::string> Spots;
    std::string Inside;
    bool ShowAll = false;
    bool Locked = false;
    int BaseLevel = 1;
    std::string Output = "city.png";
};

/// One picture's camera, seen from the point that it follows.
struct Lens {
    Viewport Frame;
    Vec3 Offset;
    float FieldOfView = 0;
    Vec3 Aim{0};
};

// 45 up and 37.5 back make the camera look down at about 50 degrees.
constexpr Lens plotLens{{.Width = 1400, .Height = 1150}, {0, 45, -37.5f}, 22.5f};
// The 1 of offset along z keeps the view from being exactly vertical, where its direction would no
// longer tell which way is up in the picture.
constexpr Lens mapLens{{.Width = 1600, .Height = 1600}, {0, 400, -1}, 20};

/// The city reads preferences, but a preview must not touch the player's.
struct ScratchFolder {
    std::filesystem::path Path = std::filesystem::temp_directory_path() / fmt::format("cindertown-city-{}", getpid());

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

// Takes the default preset of the game's camera from its design data, so that a change there shows
// in the previews as well. Only the picture's size is fixed here.
Lens GameLens() {
    const AssetValue camera = Assets::Load("Design/Camera.json");
    const AssetValue preset = camera["Presets"]["Default"];
    return {{.Width = 540, .Height = 960},
            preset["From"].As<Vec3>(),
            camera["FieldOfView"].As<float>(),
            preset["At"].As<Vec3>()};
}

void HideLockedScenery(const City& city) {
    for (const Ref<UnlockableZoneComponent>& zone : city.UnlockOrder) {
        for (const Ref<SceneObject>& scenery : zone->TargetScalingZones) scenery->SetActive(false);
    }
}

// Puts all zones into their unlocked state at once: the lock objects go, the scenery that an
// unlocking scales gets its full size, and the attached fire zones burn.
void Open(const City& city) {
    for (const auto& [name, zone] : city.Zones) {
        zone->ZoneLockObjectsParent->Destroy();
        for (const Ref<SceneObject>& scenery : zone->TargetScalingZones) scenery->SetLocalScale(Vec3(1));
        for (const Ref<FireZone>& fireZone : zone->AttachedFireZones) fireZone->SetFiresActive(true);
    }
}

// Fills the scene with the city, the fires of the start zones and a fire engine. Texts and fire
// levels are loaded first, and the city has to be built before its zones can be locked or opened.
void Stage(Scene& scene, const Options& options) {
    LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
    const auto fireLevels = std::make_shared<FireSourcesData>(
        FireSourcesData::Read(Assets::Load(FireSourcesData::AssetName), &ParticleEffect::TemplateOf));

    City city;
    scene.Build([&] { city = BuildCity({fireLevels, Actors::TrappedPeople()}); });
    for (const Ref<FireZone>& fireZone : city.StartZones) fireZone->SetFiresActive(true);
    if (options.Locked) {
        HideLockedScenery(city);
    } else {
        Open(city);
    }
    // Level 1 is the station that BuildCity has already placed. Upgrades start at level 2, which
    // has index 0, so level 3 takes index 1.
    if (options.BaseLevel > 1) {
        city.FireBase->Destroy();
        city.FireBaseUpgrades.at(options.BaseLevel - 2).Spawn({.Position = city.FireBasePose.Position});
    }
    SceneObject& engine = scene.Create("Engine");
    engine.SetWorldPose(city.Points["EngineStart"]);
    Models::Build("FireEngine1", engine);

    scene.RunFrame();
    if (!options.Inside.empty()) city.Houses[options.Inside].House->SetRoofActive(false);
}

/// "x,z" or "x,y,z".
Vec3 ParseSpot(const std::string& text) {
    // Brackets turn the text into a JSON list: "3,-7" becomes [3,-7] and gives (3, 0, -7), while
    // "3,1,-7" gives (3, 1, -7). Z is the last number in both forms.
    const auto numbers = AssetValue::Parse("[" + text + "]", "--at").AsList<float>();
    if (numbers.size() != 2 && numbers.size() != 3) throw std::runtime_error("--at takes X,Z or X,Y,Z");
    return {numbers.front(), numbers.size() == 3 ? numbers[1] : 0, numbers.back()};
}

// Places the main camera around target, warms the scene up and returns the picture. It moves the
// scene's time on, so a later picture shows the city at a later moment.
Bitmap Shoot(Scene& scene, Renderer& renderer, const Lens& lens, Vec3 target) {
    Camera& camera = Camera::Main();
    camera.FieldOfView = lens.FieldOfView;
    // The planes follow the camera's distance. For the plot lens, about 58.6 away, they lie at
    // about 17.6 and 176.
    camera.NearPlane = glm::length(lens.Offset) * 0.3f;
    camera.FarPlane = glm::length(lens.Offset) * 3;
    // The camera stands at target + Offset and looks at target + Aim, so target drops out of the
    // direction.
    camera.Object().SetWorldPose({target + lens.Offset, LookRotation(lens.Aim - lens.Offset)});
    scene.CanvasSize = {lens.Frame.Width, lens.Frame.Height};

    const Viewport thumbnail{.Width = 16, .Height = 16};
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        scene.RunFrame(2 * Time::Step);
        // Frames 0, 4 and so on up to 44 are drawn, 12 in all, at a tiny size: the renderer gets
        // its warm-up without the cost of full pictures.
        if (frame % 4 == 0) renderer.Draw(thumbnail);
    }
    renderer.Draw(lens.Frame);
    fmt::print("{} triangles, {} draw calls\n", Gl::Work().Triangles, Gl::Work().DrawCalls);
    return Renderer::Capture(lens.Frame);
}

// Needs at least one picture, and all of one size, since the first sets the pitch and the height.
// Three pictures 540 wide give 3 * 548 - 8 = 1636 pixels, with no gap after the last.
Bitmap SideBySide(const std::vector<Bitmap>& pictures) {
    constexpr int gap = 8;
    const int pitch = pictures.front().Width + gap;
    Bitmap sheet(pitch * static_cast<int>(pictures.size()) - gap, pictures.front().Height, Rgba(255));
    for (int left = 0; const Bitmap& picture : pictures) {
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) sheet.At(left + x, y) = picture.At(x, y);
        }
        left += pitch;
    }
    return sheet;
}

void Preview(const Options& options) {
    const CityPlan plan = CityPlan::Load();
    const PlotPlan* plot = plan.FindPlot(options.Plot);
    // An empty name is no error: plot stays null, and the centre is then the origin.
    if (plot == nullptr && !options.Plot.empty()) throw std::runtime_error("There is no plot " + options.Plot);
    const Vec3 center = plot != nullptr ? OnGround(plan.Grid.PlotCenter(plot->Place)) : Vec3(0);
    // Spots come first: with them the game's lens is used whether or not a plot was named.
    const Lens lens = !options.Spots.empty() ? GameLens() : plot != nullptr ? plotLens : mapLens;

    // Declared before the application, so that the folder is removed after the application has
    // gone.
    const ScratchFolder data;
    const Application application({.DataFolder = data.Path});
    Scene& scene = Scene::Current();
    scene.Build([&] { scene.Create("Camera").Add<Camera>(); });
    Stage(scene, options);

    const OffscreenContext context(lens.Frame.Width, lens.Frame.Height);
    Renderer renderer;
    std::vector<Bitmap> pictures;
    SightHiding sight;
    for (const std::string& spot : options.Spots) {
        SceneObject& figure = scene.Create("Figure", center + ParseSpot(spot));
        figure.Turn({0, 150, 0});
        scene.Build([&] { Models::Build("Firefighter1", figure); });
        scene.RunFrame();
        if (!options.ShowAll) {
            // Hides what stands between the lens's camera position and the figure, before the
            // picture is taken from that same position.
            sight.Step(figure.Position() + lens.Offset, &figure, 0);
            const int covered = SightLines::CountOf(sight.StillCovered());
            fmt::print("{}: {} of {} points seen;", spot, SightLines::Count - covered, SightLines::Count);
            for (const ScenePiece* piece : sight.Hidden()) fmt::print(" {}", piece->Object().Name);
            fmt::print("{}\n", sight.Hidden().empty() ? " nothing hidden" : " hidden");
        }
        pictures.push_back(Shoot(scene, renderer, lens, figure.Position()));
        // Brings the hidden pieces back, or they would be absent from the next spot's picture as
        // well.
        sight.ShowAll();
        figure.Destroy();
    }
    // Without spots there is one picture, of the plot's centre or of the map.
    if (pictures.empty()) pictures.push_back(Shoot(scene, renderer, lens, center));
    SideBySide(pictures).SavePng(options.Output);
}

}  // namespace
}  // namespace Cinder

int main(int argc, char** argv) try {
    Cinder::Options options;
    CLI::App app("Draws a plot of the city, or without one a map, into a PNG file.", "cindertown-city");
    app.add_option("plot", options.Plot, "The name of a file in City/Zones");
    app.add_option("--at", options.Spots,
                   "X,Z or X,Y,Z in the plot: the game's view of a player there; may be repeated");
    app.add_option("--inside", options.Inside, "The house whose roof is hidden");
    app.add_flag("--show-all", options.ShowAll,
                 "With --at, hides nothing that stands between the camera and the player; by default it is hidden, as "
                 "in the game");
    app.add_flag("--locked", options.Locked, "Shows the city before any zone is unlocked");
    app.add_option("--base-level", options.BaseLevel, "The level of the fire station");
    app.add_option("-o,--output", options.Output, "The picture to write");
    CLI11_PARSE(app, argc, argv);

    Cinder::Preview(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
