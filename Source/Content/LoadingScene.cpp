/*
 * Builds the first picture the player sees, with its logo and progress bar, and connects the
 * components that lead on to the game scene. The phrase table is loaded onto the canvas before any
 * text is made. The services that outlive the scene are started last.
 */
#include "Content/LoadingScene.h"

#include "Content/Interface/Kit.h"
#include "Content/PersistentServices.h"
#include "Content/Scenes.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/BuildKind.h"
#include "Engine/Scene/Scene.h"
#include "Localization/LocalizationHolder.h"
#include "Localization/LocateTextComponent.h"
#include "Scripts/Components/Loader.h"
#include "Scripts/Tools/SC_FPSCounter.h"

namespace Cinder {

namespace {

using namespace Kit;

constexpr float loadingSeconds = 1;

void AddTitlePicture(Parent canvas) {
    AddIcon(canvas, "TitleSky", FillParent());
    AddIcon(canvas, "Cloud", At(Anchors::TopLeft, {130, -190}, {380, 180}));
    AddIcon(canvas, "Cloud", At(Anchors::Right, {-70, 300}, {320, 150}));
    AddIcon(canvas, "Cloud", At(Anchors::Left, {120, 150}, {260, 120}), Color(1, 1, 1, 0.8f));
    // Anchored and pivoted at the bottom, so the town stands on the lower edge of the screen
    // whatever its height.
    AddIcon(canvas, "TitleTown", {.Anchor = Anchors::Bottom, .Size = {1440, 1180}, .Pivot = Anchors::Bottom});
}

void AddLogo(Parent canvas) {
    const auto lettering = [](Color fill) {
        return Font{.Fill = fill, .OutlineColor = Colors::Ink, .Outline = 0.095f, .Shadow = 0.06f};
    };
    // The anchor is a fraction of the canvas, so the logo keeps its relative height on screens of
    // different shape.
    SceneObject& logo = AddGroup(canvas, "Logo", {.Anchor = {0.5f, 0.765f}});
    Spin(AddIcon(logo, "Rays", {.Size = Vec2(1000)}, Color(1, 1, 1, 0.5f)));

    // Tilted as one group; the rays stay outside it and turn about an upright centre.
    SceneObject& words = AddGroup(logo, "Words", {});
    words.SetLocalRotation(AngleAxis(4, Axis::Forward));
    Pulse(AddIcon(words, "Flame", At({128, 244}, Vec2(190))), 0.04f);
    AddIcon(words, "Helmet", At({-20, 232}, Vec2(250)));
    AddLabel(words,
             {.Text = "CINDER", .Place = At({0, 70}, {1000, 260}), .Size = 222, .Font = lettering(Colors::Gold)});
    Image& ribbon = AddIcon(words, "Ribbon", At({0, -128}, {620, 196}));
    AddLabel(ribbon, {.Text = "TOWN", .Place = At({0, 12}, {560, 190}), .Size = 152, .Font = lettering(Colors::White)});
}

}  // namespace

void BuildLoadingScene() {
    Canvas& canvas = Canvas::Create("LoadingScreen");
    SceneObject& root = canvas.Object();
    // Comes first, because the services built below have texts to translate too.
    root.Add<LocalizationHolder>().localizationData = LocalizationData::Read(Assets::Load(LocalizationData::AssetName));
    AddTitlePicture(canvas);
    AddLogo(canvas);

    Slider& bar = AddBar(canvas, {.Place = At(Anchors::Bottom, {0, 130}, {760, 92}), .Color = Colors::Water});

    // Made before the loader, which keeps a reference to it.
    auto& sceneSwitch = root.Add<InitSceneSwitch>();
    sceneSwitch._gameSceneIndex = GameSceneIndex;
    sceneSwitch._time = loadingSeconds;

    auto& loader = root.Add<Loader>();
    loader.loadingScreen = canvas;
    loader.LoadingPercentage = AddLabel(bar, {.Text = "LOADING", .Size = 46});
    // The loader is given the fill image itself, not the slider around it.
    loader.LoadingProgressBar = bar.FillImage;
    loader._initSceneSwitch = sceneSwitch;
    root.Add<LocateTextComponent>();  // The name too, which a language may write in its own letters.

    BuildPersistentServices();
    // Stays for the game scene, over everything.
    if (DevelopmentBuild) Scene::Current().Create("FrameRate").Add<SC_FPSCounter>();
}

}  // namespace Cinder
