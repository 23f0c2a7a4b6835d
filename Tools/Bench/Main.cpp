/*
 * Runs the bench from the command line: it reads the options, gives the save a folder, takes Bench
 * through its phases in one fixed order and prints the figures. The phases share one running game,
 * so each starts from the state that the one before left behind. A run exits with 0 only if it got
 * as far as printing and no error was counted on the way.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "Bench/Bench.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Platform/QuitSignals.h"
#include "TestPlayer/SizeOption.h"

namespace Cinder {
namespace {

/// A scratch folder for the save, unless one is given.
struct DataFolderInUse {
    explicit DataFolderInUse(std::filesystem::path given) : Path(std::move(given)), scratch(Path.empty()) {
        if (scratch) Path = std::filesystem::temp_directory_path() / fmt::format("cindertown-bench-{}", getpid());
        std::filesystem::create_directories(Path);
    }
    // A copy would delete the folder while the other object still relies on it.
    DataFolderInUse(const DataFolderInUse&) = delete;
    DataFolderInUse& operator=(const DataFolderInUse&) = delete;
    ~DataFolderInUse() {
        std::error_code ignored;
        if (scratch) std::filesystem::remove_all(Path, ignored);
    }

    // Declared before scratch: members are initialised in this order, and scratch asks whether
    // Path is empty.
    std::filesystem::path Path;

private:
    bool scratch;
};

int Run(BenchOptions options) {
    // Made before the bench and so destroyed after it: the game has shut down by the time its
    // folder goes. Bench keeps a reference to options, so the folder is filled in before the bench
    // is built.
    const DataFolderInUse data(options.DataFolder);
    options.DataFolder = data.Path;
    Bench bench(options);
    bench.Start();
    bench.TimeQuietFrames("first");
    bench.OpenTheCity();
    bench.TimeQuietFrames("open city");
    bench.StandStillAtBase();
    bench.WaitAtBase();
    bench.TimeQuietFrames("later");
    bench.ApproachLargestZone();
    bench.MeasureEmptyFrames();
    bench.MeasureBusiestMoment();
    // Taken ahead of MeasureSimulation, whose frames are played without being drawn.
    if (!options.Shot.empty()) bench.Game().SaveScreenshot(options.Shot);
    bench.MeasureSimulation();
    bench.Print();
    return Errors::Count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Cinder

// BenchStopped ends up in this handler too, after unwinding has destroyed the bench and then the
// scratch folder.
int main(int argc, char** argv) try {
    using namespace Cinder;
    // As in the game, SIGINT and SIGTERM end the run in order: the scene quits and the scratch folder goes.
    const QuitSignals quitting;
    BenchOptions options;
    CLI::App app("Plays the busiest moment of Cinder Town and measures it.");
    app.add_option("--data-dir", options.DataFolder, "Where the save is put; a scratch folder unless given");
    AddSizeOption(app, options.Size);
    app.add_option("--frames", options.Frames, "Of the busiest moment, drawn; as many again follow undrawn")
        ->check(CLI::PositiveNumber);
    app.add_option("--idle-frames", options.IdleFrames, "Standing still at the base")->check(CLI::PositiveNumber);
    app.add_option("--minutes", options.PlayedMinutes, "Of game time waited at the base, undrawn, between two timings")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.Seed, "Of the random source");
    app.add_option("--shot", options.Shot, "Also save a PNG of the last frame measured");
    CLI11_PARSE(app, argc, argv);
    Log::SetThreshold(Log::Level::Error);
    return Run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "cindertown-bench: {}\n", error.what());
    return 1;
}
