/*
 * Plays the game from a save folder without a person at the controls, then prints what happened
 * and turns the outcome into an exit code. Command-line flags fill an Options, from which Run
 * builds a Playthrough; Play drives that until a goal or a time limit ends it. The run's Logbook
 * serves both sides: it decides when to stop and later supplies the report. Readable lines come
 * first and one line of JSON last.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "TestPlayer/Census.h"
#include "TestPlayer/GameView.h"
#include "TestPlayer/Playthrough.h"
#include "TestPlayer/SizeOption.h"

namespace Cinder {
namespace {

// Game time played hands-off when neither a goal nor a time above zero is given.
constexpr double lookingOnSeconds = 3;

/// Of the places where the body stalled or was hidden, so many of the worst are listed.
constexpr int placesListed = 15;

struct Options {
    PlaythroughSettings Settings;
    std::string Until;
    std::optional<double> Minutes;
    bool Random = false;
    bool Verbose = false;
};

// The parser keeps references into the options and writes to them while parsing, so they must
// outlive it.
void Describe(CLI::App& app, Options& options) {
    PlaythroughSettings& settings = options.Settings;
    const std::map<std::string, AdPolicy> policies{
        {"watch", AdPolicy::Watch}, {"close", AdPolicy::Close}, {"none", AdPolicy::None}};
    app.add_option("--data-dir", settings.DataFolder, "The save's folder; play goes on from what it holds")->required();
    app.add_option("--seed", settings.Seed, "Of the random source");
    AddSizeOption(app, settings.Size);
    app.add_option("--language", settings.Language, "Such as en, ru or th");
    app.add_option("--until", options.Until, "The goal")->check(CLI::IsMember({"first-zone", "tutorial", "city"}));
    app.add_option("--minutes", options.Minutes, "How long to play in game time; with a goal, at most")
        ->check(CLI::NonNegativeNumber);
    // Needing --minutes gives random play an end even if it never reaches a goal.
    app.add_flag("--random", options.Random, "Touch, pause and lose the network at random")->needs("--minutes");
    app.add_option("--ads", settings.Ads, "Watch rewarded ads, close them early, or have none load")
        ->transform(CLI::CheckedTransformer(policies).description("{watch,close,none}"));
    app.add_option("--shots", settings.ShotsFolder, "Also draw, and save a PNG there at each notable moment");
    app.add_flag("--verbose", options.Verbose, "Print all of the game's log");
}

// An empty goal matches nothing and yields false, so a run without one ends by its time limit.
bool GoalIsReached(const std::string& goal, const Logbook& log) {
    if (goal == "first-zone") return log.AnyZoneIsLiquidated();
    if (goal == "tutorial") return GameView::Saved().TutorialData.TutorialCompleteness();
    return goal == "city" && log.CityIsLiquidated();
}

bool Play(Playthrough& run, const Options& options) {
    if (options.Until.empty() && options.Minutes.value_or(0) == 0)
        return run.PlayFor(lookingOnSeconds, PlayStyle::HandsOff);

    const auto reached = [&] { return GoalIsReached(options.Until, run.Log()); };
    // Minutes become seconds of game time: 1.5 stops the run once the log's clock reaches 90.
    const auto timeIsUp = [&] { return options.Minutes && run.Log().Now() >= *options.Minutes * 60; };
    const bool untroubled =
        run.PlayUntil([&] { return reached() || timeIsUp(); }, options.Random ? PlayStyle::Random : PlayStyle::Careful);
    // Running out of time counts as success without a goal but as failure with one, unless the
    // goal was reached by then.
    return untroubled && (options.Until.empty() || reached());
}

int Run(const Options& options) {
    // Started before the Playthrough is built, so its setup counts towards the wall time, while
    // the printing below does not.
    const auto start = std::chrono::steady_clock::now();
    Playthrough run(options.Settings);
    const bool reached = Play(run, options);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    // Seconds are cut to whole ones and split: 125.7 prints as 2:05.
    for (const auto& [time, text] : run.Log().Entries())
        fmt::print("{:3}:{:02} {}\n", static_cast<int>(time) / 60, static_cast<int>(time) % 60, text);
    for (const auto& [time, census] : run.Log().Counts())
        fmt::print("{:3}:{:02} count: {}\n", static_cast<int>(time) / 60, static_cast<int>(time) % 60,
                   census.ToString());
    const Census last = Census::Take();
    fmt::print("money {}, longest wait for a purchase {:.0f} s; {}\n", GameView::Saved().Wallet.Money(),
               run.Log().LongestWaitForPurchase(), last.ToString());
    for (const std::string& place : run.Log().Body().WorstStalls(placesListed)) fmt::print("stalled: {}\n", place);
    for (const std::string& place : run.Log().Body().WorstHidings(placesListed)) fmt::print("hidden: {}\n", place);
    if (!run.Trouble().empty()) fmt::print("{}\n", run.Trouble());
    // Doubled braces print as single ones. The hash is padded to 16 hex digits and quoted, since
    // JSON has no hex numbers.
    fmt::print(
        R"({{"reached":{},"errors":{},"game_seconds":{:.2f},"wall_seconds":{:.2f},"live_objects":{},"listeners":{},)"
        R"("tweens":{},"routines":{},"memory_mb":{:.1f},"stalled_share":{:.4f},"hidden_share":{:.4f},)"
        R"("worst_stalled_frames":{},"worst_hidden_frames":{},"frames":{},"counted_frames":{},)"
        R"("state_hash":"{:016x}"}})"
        "\n",
        reached, Errors::Count(), run.Log().Now(), wall.count(), last.Objects, last.Listeners, last.Tweens,
        last.Routines, last.MemoryMb, run.Log().Body().StalledShare(), run.Log().Body().HiddenShare(),
        run.Log().Body().WorstStalledFrames(), run.Log().Body().WorstHiddenFrames(), run.Log().Body().WatchedFrames(),
        run.Log().Body().CountedFrames(), GameView::StateHash());
    // Even a run that reached its goal fails if any error was counted.
    return reached && Errors::Count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace Cinder

int main(int argc, char** argv) try {
    using namespace Cinder;
    Options options;
    CLI::App app("Plays Cinder Town by touch alone, without a window and as fast as it can.");
    Describe(app, options);
    CLI11_PARSE(app, argc, argv);
    // Set before Run, so that the threshold already holds while the Playthrough is being built.
    Log::SetThreshold(options.Verbose ? Log::Level::Info : Log::Level::Error);
    return Run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "cindertown-autoplay: {}\n", error.what());
    return 1;
}
