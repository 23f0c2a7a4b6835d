#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Platform/Application.h"
#include "TestPlayer/CarefulPlayer.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/Logbook.h"
#include "TestPlayer/RandomPlayer.h"

namespace Cinder {

struct PlaythroughSettings {
    std::filesystem::path DataFolder;
    uint64_t Seed = 0;
    glm::ivec2 Size{540, 960};
    std::string Language = "en";
    AdPolicy Ads = AdPolicy::Watch;
    DisplayMode Display = DisplayMode::None;

    /// If set, a PNG is saved there at each notable moment.
    std::filesystem::path ShotsFolder;
};

enum class PlayStyle { Careful, Random, HandsOff };

/// One run of the shipped game with the test player at the screen, on a clock that starts at a fixed date and runs
/// with the frames. Ending it is an orderly quit.
class Playthrough {
public:
    /// Gets as far as the first frame of the game scene.
    explicit Playthrough(const PlaythroughSettings& settings);

    /// Plays until `isDone`. Gives false when it is stuck or a body has left the world; Trouble then says how.
    bool PlayUntil(const std::function<bool()>& isDone, PlayStyle style = PlayStyle::Careful);
    bool PlayFor(double gameSeconds, PlayStyle style = PlayStyle::Careful);

    const std::string& Trouble() const { return trouble; }
    const Logbook& Log() const { return *logbook; }
    Application& Game() { return application; }

private:
    std::string Act(PlayStyle style);
    std::string FindTrouble(PlayStyle style, const std::string& activity) const;
    void TakeShots(const std::string& activity);

    std::filesystem::path shotsFolder;
    std::shared_ptr<FixedReachability> network;
    Application application;
    Finger finger{application};
    Dialogs dialogs;
    RandomPlayer randomPlayer;
    std::optional<CarefulPlayer> carefulPlayer;
    std::optional<Logbook> logbook;

    int framesStandingStill = 0;  // in which game time did not run
    std::map<std::string, int> framesSpentOn;
    int shotsTaken = 0;
    std::string trouble;
};

}  // namespace Cinder
