/*
 * Runs the whole application frame by frame in a chosen style of play and watches for trouble. In
 * each frame of PlayUntil the player acts, the application steps, and then the logbook, the
 * screenshots and the trouble check look at the result. The constructor loads the game with the
 * same loop, and makes the careful player and the logbook once the game scene runs. Until then the
 * empty logbook tells Act and FindTrouble that the game is still loading.
 */
#include "TestPlayer/Playthrough.h"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>

#include "Content/Scenes.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Platform/Local/DesktopDevices.h"
#include "Platform/Services/AdClient.h"
#include "Scripts/Components/Player.h"
#include "TestPlayer/EmptyAdNetwork.h"
#include "TestPlayer/GameView.h"

namespace Cinder {
namespace {

using namespace std::chrono_literals;

constexpr double stuckSeconds = 150;
// Counted in frames, 7200 of them, since the game clock is the very thing that fails to move.
constexpr int longestStandstill = 60 * 120;
constexpr Bounds world{.Center = {0, 9, 0}, .Extents = {70, 20, 70}};

/// Long enough for a window to have opened or a jet to have formed.
constexpr int framesBeforeShot = 45;

ApplicationSettings ApplicationFor(const PlaythroughSettings& settings, std::shared_ptr<Reachability> network) {
    return {.DataFolder = settings.DataFolder,
            .Display = settings.ShotsFolder.empty() ? settings.Display : DisplayMode::Offscreen,
            .Size = settings.Size,
            .WaitForDisplay = false,
            .Language = settings.Language,
            .Seed = settings.Seed,
            .Services = {.Clock = std::make_shared<FrameClock>(MakeDateTime(2025y / 6 / 2, 10h)),
                         .Ads = settings.Ads == AdPolicy::None ? std::make_shared<EmptyAdNetwork>() : nullptr,
                         .Network = std::move(network)},
            .Scenes = ShippedScenes()};
}

// For example, "step 3: done" becomes "step-3-done".
std::string FileNameOf(std::string text) {
    std::erase_if(text, [](char c) { return c == ':' || c == '(' || c == ')' || c == ','; });
    std::ranges::replace(text, ' ', '-');
    return text;
}

}  // namespace

// The network object is shared with the application, so Act and the random player can switch it
// while the game runs. Both players get seeds of their own, one and two above the game's, which
// keeps their draws apart from the game's.
Playthrough::Playthrough(const PlaythroughSettings& settings)
    : shotsFolder(settings.ShotsFolder),
      network(std::make_shared<FixedReachability>(true)),
      application(ApplicationFor(settings, network)),
      dialogs(application, finger, settings.Ads),
      randomPlayer(application, *network, settings.Seed + 1) {
    if (!shotsFolder.empty()) std::filesystem::create_directories(shotsFolder);
    // Hands off, because careful play would reach for a player that does not exist yet.
    if (!PlayUntil(GameView::IsRunning, PlayStyle::HandsOff)) throw std::runtime_error(trouble);
    carefulPlayer.emplace(finger, dialogs, settings.Seed + 2);
    logbook.emplace();
}

bool Playthrough::PlayUntil(const std::function<bool()>& isDone, PlayStyle style) {
    // Trouble is tested first, so a frame that both reaches the goal and goes wrong counts as a
    // failure. If the goal is already met, no frame is played.
    for (trouble.clear(); trouble.empty() && !isDone();) {
        finger.OnFrame();
        const std::string activity = Act(style);
        const double before = Time::Now();
        application.Step();
        framesStandingStill = Time::Now() == before ? framesStandingStill + 1 : 0;
        if (logbook) logbook->OnFrame();
        if (!shotsFolder.empty()) TakeShots(activity);
        trouble = FindTrouble(style, activity);
    }
    // A finger left down would go on steering into the next call.
    finger.Lift();
    return trouble.empty();
}

bool Playthrough::PlayFor(double gameSeconds, PlayStyle style) {
    return PlayUntil([end = Time::Now() + gameSeconds] { return Time::Now() >= end; }, style);
}

std::string Playthrough::Act(PlayStyle style) {
    if (style == PlayStyle::Random) {
        randomPlayer.Act();
        return "playing at random";
    }
    // Random play may have left the game offline or in the background; the other styles undo that
    // before they act.
    network->Online = true;
    application.SetInBackground(false);
    if (const std::string_view service = dialogs.AnswerServices(); !service.empty()) return std::string(service);
    if (style == PlayStyle::Careful) return carefulPlayer->Act();
    return logbook ? "looking on" : "loading";
}

std::string Playthrough::FindTrouble(PlayStyle style, const std::string& activity) const {
    if (framesStandingStill > longestStandstill) return "the game stands still while " + activity;
    if (!logbook) return Time::Now() > stuckSeconds ? "the game scene does not start" : "";

    const Vec3 body = GameView::BodyPosition();
    // Careful play alone is held to making progress; random play and looking on may go without it
    // for any length of time.
    const bool stuck = style == PlayStyle::Careful && logbook->SecondsWithoutProgress() > stuckSeconds;
    // The box reaches down to -11, so the height test reports a falling player's body ten units
    // earlier.
    if (stuck || !world.Contains(body) || body.y <= -1) {
        return fmt::format("{} as {} at ({:.1f}, {:.1f}, {:.1f}) on \"{}\"", stuck ? "stuck" : "out of the world",
                           NameOf(GameView::Control()), body.x, body.y, body.z, activity);
    }
    if (const SceneObject* outside = GameView::BodyOutside(world)) {
        const Vec3 at = outside->Position();
        return fmt::format("{} out of the world at ({:.1f}, {:.1f}, {:.1f}) on \"{}\"", outside->Name, at.x, at.y, at.z,
                           activity);
    }
    return {};
}

void Playthrough::TakeShots(const std::string& activity) {
    if (logbook && !logbook->Body().PlaceTurnedBad().empty()) {
        const std::string name = FileNameOf(logbook->Body().PlaceTurnedBad());
        application.SaveScreenshot(shotsFolder / fmt::format("{:03}-{}.png", ++shotsTaken, name));
    }
    // Of work on a fire, only the moments in which water flows are worth a picture.
    if (activity.ends_with("spraying") && !GameView::Zones().ExtinguishingInProgress()) return;
    // The count runs on past the mark, so the equality gives one picture per activity text in the
    // whole run: at its 45th frame, or its 15th for tapping.
    if (++framesSpentOn[activity] != (activity.ends_with("tapping") ? framesBeforeShot / 3 : framesBeforeShot)) return;
    application.SaveScreenshot(shotsFolder / fmt::format("{:03}-{}.png", ++shotsTaken, FileNameOf(activity)));
}

}  // namespace Cinder
