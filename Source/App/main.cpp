/*
 * Turns the command line into settings and runs the game with them. Declare binds each option to a
 * field of Options and attaches the checks, parsing fills the fields, and Play converts them for
 * the Application, relying on those checks. Failures become exit codes: bad usage is reported in
 * Main, and exceptions from the game itself are caught in main.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "Content/Scenes.h"
#include "Platform/Application.h"
#include "Platform/DataFolder.h"
#include "Platform/ScreenLayout.h"
#include "Platform/Version.h"

namespace Cinder {
namespace {

// Differs from EXIT_FAILURE, so a script can tell a mistyped command from a game that failed.
constexpr int usageFailure = 2;

struct Options {
    std::string DataFolder;
    std::string Size = "540x960";
    std::string Language;
    std::string Network = "auto";
    // Drawn afresh for each Options, so runs differ unless --seed overwrites it.
    uint64_t Seed = std::random_device()();
};

// The keys double as the list of accepted words for --network, so the lookup in Play finds
// whatever passed the check.
const std::map<std::string, NetworkMode> networkModes{
    {"auto", NetworkMode::Auto}, {"online", NetworkMode::Online}, {"offline", NetworkMode::Offline}};

// The command keeps references to the fields, so `options` must stay alive until parsing is over.
void Declare(CLI::App& command, Options& options) {
    // For CLI11 an empty string means that the value is valid; other text is the error message.
    const auto checkSize = [](const std::string& text) {
        return ParseWindowSize(text) ? "" : "expected a width and a height from 64 to 8192, such as 540x960";
    };
    // Accepts digits only: "42" passes, while "-1" and "0x10" are refused for the '-' and the 'x'.
    const auto checkSeed = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos ? "" : "expected a whole number of 0 or more";
    };

    command.set_version_flag("--version", fmt::format("cindertown {}", Version()));
    command
        .add_option("--data-dir", options.DataFolder, "Where the game is saved (default: $XDG_DATA_HOME/cindertown)")
        ->option_text("DIR");
    command.add_option("--size", options.Size, "The window's size (default: 540x960, smaller if the display is)")
        ->check(checkSize)
        ->option_text("WxH");
    command.add_option("--language", options.Language, "en, ru, pt, tr, fil, id, vi or th (default: the system's)")
        ->option_text("CODE");
    command
        .add_option("--network", options.Network, "auto asks the machine; online and offline pretend (default: auto)")
        ->check(CLI::IsMember(networkModes))
        ->option_text("MODE");
    command.add_option("--seed", options.Seed, "Makes chance repeat itself")->check(checkSeed)->option_text("N");
}

void Play(const Options& options) {
    std::signal(SIGXFSZ, SIG_IGN);  // A file that may not grow is then a failed write, like any on a full disk.
    // Calling value() on the size relies on Declare's check having refused text that does not
    // parse.
    Application application({
        .DataFolder =
            options.DataFolder.empty() ? DataFolder::DefaultPath() : std::filesystem::path(options.DataFolder),
        .Display = DisplayMode::Window,
        .Size = ParseWindowSize(options.Size).value(),
        .Language = options.Language,
        .Seed = options.Seed,
        .Network = networkModes.at(options.Network),
        .Scenes = ShippedScenes(),
    });
    application.Run();
}

int Main(int argumentCount, char** arguments) {
    CLI::App command("Cinder Town: put out the fires, save the people, open up the town.", "cindertown");
    Options options;
    Declare(command, options);
    try {
        // Success must be caught before ParseError, its base class. It carries --help and
        // --version, which print and exit with 0, while an unknown option ends with 2.
        command.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "cindertown: {} (see --help)\n", error.what());
        return usageFailure;
    }
    Play(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Cinder

// Catching here also unwinds the stack, so the Application is destroyed before the process ends.
int main(int argumentCount, char** arguments) {
    try {
        return Cinder::Main(argumentCount, arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cindertown: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
