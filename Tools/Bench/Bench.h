#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Engine/Rendering/Gl.h"
#include "Platform/Application.h"
#include "TestPlayer/Census.h"
#include "TestPlayer/Dialogs.h"
#include "TestPlayer/Finger.h"
#include "TestPlayer/FireFighting.h"
#include "TestPlayer/Pilot.h"

namespace Cinder {

class FireSourceComponent;
class FireZone;
class UnlockableZoneComponent;

/// SIGINT or SIGTERM came before the figures were taken.
struct BenchStopped : std::runtime_error {
    BenchStopped() : std::runtime_error("stopped by a signal before its figures were taken") {}
};

/// What the command line sets.
struct BenchOptions {
    std::filesystem::path DataFolder;
    glm::ivec2 Size{540, 960};
    int Frames = 300;
    int IdleFrames = 120;
    double PlayedMinutes = 10;
    uint64_t Seed = 1;
    std::filesystem::path Shot;
};

/// Plays the shipped game from a save, and measures its start, a player standing still at the base, and the busiest
/// moment of the open city. Each phase that waits on the game gives up after a while of real time, since game time may
/// stand still; a phase throws BenchStopped once SIGINT or SIGTERM has come, which QuitSignals must catch.
class Bench final : public Tracked {
public:
    /// Puts its save into the options' data folder, which must exist.
    explicit Bench(const BenchOptions& options);

    void Start();
    void OpenTheCity();
    void StandStillAtBase();
    void TimeQuietFrames(const char* moment);
    void WaitAtBase();
    void ApproachLargestZone();
    void MeasureEmptyFrames();
    void MeasureBusiestMoment();
    void MeasureSimulation();
    void Print() const;
    Application& Game() { return application; }

private:
    void Answer();
    void StepFor(double gameSeconds);
    double TimeDrawnFrame();
    void BuyNextZone();
    void PlayOn();
    bool SprayingABurningFire() const;
    static void KeepWaterEndless();
    static FireZone& LargestZone();

    const BenchOptions& options;
    Application application;
    Finger finger{application};
    Dialogs dialogs{application, finger, AdPolicy::None};
    Pilot pilot{finger, options.Seed + 2};
    std::optional<FireFighting> fireFighting;
    Ref<FireZone> zone;
    std::vector<Ref<UnlockableZoneComponent>> paidZones;

    double startMs = 0;
    double idleAllocationsPerFrame = 0;
    double emptyFrameMs = 0;
    /// The median quiet frame at the base, and what the scene held then, at a few moments of the run.
    struct QuietMoment {
        const char* Name;
        double FrameMs;
        Census Held;
    };
    std::vector<QuietMoment> quietMoments;
    std::vector<double> frameMs;
    std::vector<double> sightMs;  // of the game's step that hides what stands before the body, in those frames
    /// What the current body's jet hit in the frame being played.
    std::vector<Ref<FireSourceComponent>> sprayed;
    int sprayingFrames = 0;
    std::vector<double> simulationMs;
    Gl::Workload heaviest;
    int zonesBought = 0;
};

}  // namespace Cinder
