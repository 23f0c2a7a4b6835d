/*
 * Draws models and effects side by side into a PNG file, to look at them outside the game. The
 * options are turned into a list of model names and showroom settings, BuildShowroom lays out the
 * scene, and the scene runs until the asked moment before a single frame is drawn and saved. No
 * application is started here; a bare scene is enough.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/OffscreenContext.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Showroom.h"

namespace Cinder {
namespace {

struct Options {
    std::vector<std::string> Subjects;
    std::string Output = "preview.png";
    // Width and height, as a list because the option splits "1280x900" at the x. Preview reads
    // both entries, which expected(2) guarantees.
    std::vector<int> Size{1280, 900};
    float Seconds = 0.5f;
    ShowroomSettings Showroom;
    // Kept as text while the command line is parsed; main converts them into Showroom.Parameters
    // afterwards.
    std::vector<std::string> Parameters;  // NAME,VALUE each
};

/// Reads the NAME,VALUE pairs of the animation parameters to set.
std::vector<std::pair<std::string, float>> ParametersOf(const std::vector<std::string>& settings) {
    std::vector<std::pair<std::string, float>> parameters;
    for (const std::string& setting : settings) {
        // Splits at the first comma, so "Speed,1.5" gives Speed and 1.5. A value that does not
        // start with a number makes std::stof throw, which ends the run before a scene is built.
        const size_t comma = setting.find(',');
        if (comma == std::string::npos) throw std::runtime_error(fmt::format("--set {}: expected NAME,VALUE", setting));
        parameters.emplace_back(setting.substr(0, comma), std::stof(setting.substr(comma + 1)));
    }
    return parameters;
}

/// A subject is a model's name, or any path of a file below the model folder.
std::vector<std::string> ModelsOf(const std::vector<std::string>& subjects) {
    std::vector<std::string> models;
    for (const std::string& subject : subjects) {
        if (!subject.ends_with(".model")) {
            // Passed on unchecked; this is also the way of effect files, which BuildShowroom tells
            // by their ending.
            models.push_back(subject);
            continue;
        }
        // The path is cut to start at its last "Models/", so "assets/Models/a.model" is looked up
        // as "Models/a.model". Without that folder it is put in front: "a.model" is looked up
        // under the same name.
        const size_t folder = subject.rfind("Models/");
        const auto names =
            ModelLibrary::Shipped().NamesIn(folder == std::string::npos ? "Models/" + subject : subject.substr(folder));
        if (names.empty()) throw std::runtime_error(fmt::format("No models in {}", subject));
        models.insert(models.end(), names.begin(), names.end());
    }
    return models;
}

void Preview(const Options& options) {
    const Viewport viewport{.Width = options.Size[0], .Height = options.Size[1]};
    Scene scene;
    // Set ahead of BuildShowroom, which reads the camera's aspect to choose the rows and to aim.
    scene.CanvasSize = {viewport.Width, viewport.Height};
    scene.Build([&] { BuildShowroom(scene, ModelsOf(options.Subjects), options.Showroom); });
    while (Time::Now() < options.Seconds) scene.RunFrame();

    // The scene is built and run before this context exists, so nothing up to here may call GL.
    // The renderer needs the context and is therefore made after it.
    const OffscreenContext context(viewport.Width, viewport.Height);
    Renderer renderer;
    renderer.Draw(viewport);
    Renderer::Capture(viewport).SavePng(options.Output);
}

}  // namespace
}  // namespace Cinder

int main(int argc, char** argv) try {
    Cinder::Options options;
    CLI::App app("Draws models side by side into a PNG file.", "cindertown-preview");
    app.add_option("models", options.Subjects, "Names of models, model files or effect files")->required();
    app.add_option("-o,--output", options.Output, "The picture to write");
    app.add_option("--size", options.Size, "WxH")->delimiter('x')->expected(2)->check(CLI::Range(16, 4096));
    app.add_option("--pitch", options.Showroom.Pitch, "Degrees that the camera looks down")->check(CLI::Range(0, 90));
    app.add_option("--yaw", options.Showroom.Yaw, "Degrees that each model is turned");
    app.add_option("--columns", options.Showroom.Columns, "Models in a row");
    // The limit also bounds the run, since Preview plays this time frame by frame.
    app.add_option("--seconds", options.Seconds, "How long effects and animations have run")->check(CLI::Range(0, 60));
    app.add_option("--animations", options.Showroom.Animations, "The animation set that moves the models");
    app.add_option("--trigger", options.Showroom.Trigger, "A trigger of that set");
    app.add_option("--set", options.Parameters, "NAME,VALUE of a parameter");
    app.add_option("--weights", options.Showroom.LayerWeights, "The weights of its layers")->delimiter(',');
    CLI11_PARSE(app, argc, argv);

    options.Showroom.Parameters = Cinder::ParametersOf(options.Parameters);
    Cinder::Preview(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
