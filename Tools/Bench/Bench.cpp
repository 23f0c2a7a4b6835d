#include "Bench/Bench.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ranges>

#include "AllocationCounter/AllocationCounter.h"
#include "Content/Scenes.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Platform/Clock.h"
#include "Platform/Local/LocalConsent.h"
#include "Platform/PreferenceStore.h"
#include "Platform/QuitSignals.h"
#include "Platform/Services/AdClient.h"
#include "Scripts/Components/FireSourceComponent.h"
#include "Scripts/Components/FireZone.h"
#include "Scripts/Components/LockedZoneUI.h"
#include "Scripts/Components/UnlockableZoneComponent.h"
#include "Scripts/Systems/Game/Camera/SightHideSystem.h"
#include "Scripts/Systems/Game/Zones/UnlockZoneSystem.h"
#include "TestPlayer/EmptyAdNetwork.h"
#include "TestPlayer/GameView.h"
#include "Tornel/Data/RecordJson.h"

namespace Cinder {
namespace {

using Stopwatch = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int helperCount = 6;
constexpr int paidZonesKeptLocked = 3;  // opened while the figures are taken, so that coins fly
constexpr float startingMoney = 1e7f;
constexpr auto longestPhase = 300s;    // of real time: the start, the approach, or a stretch played on undrawn
constexpr double settlingSeconds = 3;  // for the helpers to come out and the opened zones to grow to full size
constexpr int emptyFrames = 60;
constexpr int warmUpFrames = 60;  // drawn before the figures are taken, for whatever first comes into view there
// The sprayed zone's fires withstand the jets this many times longer, so that they burn through the timed frames and
// the body sprays on instead of walking to the next fire.
constexpr float stubbornness = 1000;

void StopIfAsked() {
    if (QuitSignals::Arrived()) throw BenchStopped();
}

/// Throws once a phase has taken longer than it may in real time.
class RealTimeLimit {
public:
    explicit RealTimeLimit(std::string failure) : end(Stopwatch::now() + longestPhase), failure(std::move(failure)) {}

    void Check() const {
        StopIfAsked();
        if (Stopwatch::now() > end) throw std::runtime_error(failure);
    }

private:
    Stopwatch::time_point end;
    std::string failure;
};

/// Wall time since the kernel started this process, so that loading the program's libraries counts too.
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) return 0;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    for (int index = 3; index < 22 && fields >> field; ++index) {
    }
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(startTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A window, presented without waiting for the display, where there is one to show it; else a surface of its own,
/// whose every frame is finished before it counts as presented.
DisplayMode DisplayKind() {
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    return hasDisplay && std::getenv("SDL_VIDEODRIVER") == nullptr ? DisplayMode::Window : DisplayMode::Offscreen;
}

double Milliseconds(Stopwatch::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// A player past the tutorial, with the engine and money enough for the whole city.
void PutSaveInPlace(const std::filesystem::path& folder) {
    Tornel::PlayerData save;
    save.TutorialData.CompleteTutorial();
    save.ExtinguishingCarProperties.BuyTransport();
    save.Wallet.AddMoney(startingMoney);

    PreferenceStore store(folder / "preferences.db");
    store.SetString("saveKey", Tornel::RecordWriter::ToJson(save));
    store.SetInt(LocalConsent::AnswerKey, 1);
    store.SetInt("ReceivedRewardsCount", 7);  // every daily reward taken
    store.Commit();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

Bench::Bench(const BenchOptions& options)
    : options(options),
      application({.DataFolder = (PutSaveInPlace(options.DataFolder), options.DataFolder),
                   .Display = DisplayKind(),
                   .Size = options.Size,
                   .WaitForDisplay = false,
                   .Language = "en",
                   .Seed = options.Seed,
                   // Reachable whatever the machine's interfaces are: without a network the game stops its time.
                   .Network = NetworkMode::Online,
                   // No ads: no full-screen one may cover the frames being measured.
                   .Services = {.Clock = std::make_shared<FrameClock>(MakeDateTime(2025y / 6 / 2, 10h)),
                                .Ads = std::make_shared<EmptyAdNetwork>()},
                   .Scenes = ShippedScenes()}) {}

void Bench::Answer() {
    finger.OnFrame();
    dialogs.AnswerServices();
    if (GameView::IsRunning()) dialogs.AnswerGame();
}

void Bench::Start() {
    // What the loading scene does while it only waits for its time to pass is left out of the start.
    double waitingMs = 0;
    const RealTimeLimit limit("the game scene does not start");
    while (!GameView::IsRunning()) {
        limit.Check();
        Answer();
        const bool loading = Scene::Current().LoadedIndex() == 0;
        const auto before = Stopwatch::now();
        application.Step();
        if (loading && Scene::Current().LoadedIndex() == 0) waitingMs += Milliseconds(Stopwatch::now() - before);
    }
    startMs = MillisecondsSinceProcessStart() - waitingMs;
}

/// Opens every zone but a few paid ones next to the largest, and hires the helpers, as the game's own systems do.
void Bench::OpenTheCity() {
    StepFor(1);
    zone = LargestZone();
    std::vector<Ref<UnlockableZoneComponent>> locked;
    for (const auto& plot : GameView::Zones().UnlockableZones) {
        if (!plot->Unlocked) locked.push_back(plot);
    }
    const Vec3 middle = zone->Position();
    std::ranges::sort(locked, {}, [middle](const auto& plot) { return glm::distance(plot->Position(), middle); });

    UnlockZoneSystem& unlocker = Tornel::Bootstrap::GetSystem<UnlockZoneSystem>();
    for (const Ref<UnlockableZoneComponent>& plot : locked) {
        const bool nearby = plot->UnlockMethod == UnlockMethod::For_Money && plot != zone->AttachedUnlockableZone;
        if (nearby && std::ssize(paidZones) < paidZonesKeptLocked) {
            paidZones.push_back(plot);
        } else {
            unlocker.UnlockZoneDirectly(plot.Get());
        }
    }
    for (int helper = 0; helper < helperCount; ++helper) GameView::Saved().HelpersData.BuyHelper();
    StepFor(settlingSeconds);
}

void Bench::StepFor(double gameSeconds) {
    const RealTimeLimit limit(fmt::format("{} s of game time took too long", gameSeconds));
    for (const double end = Time::Now() + gameSeconds; Time::Now() < end;) {
        limit.Check();
        Answer();
        application.Step();
    }
}

void Bench::StandStillAtBase() {
    finger.Lift();
    for (int frame = 0; frame < options.IdleFrames / 2; ++frame) {
        StopIfAsked();
        application.Step();
        application.Draw();
    }
    const AllocationCounter allocations;
    for (int frame = 0; frame < options.IdleFrames; ++frame) {
        StopIfAsked();
        application.Step();
        application.Draw();
    }
    idleAllocationsPerFrame = static_cast<double>(allocations.Count()) / static_cast<double>(options.IdleFrames);
}

/// Milliseconds of one frame played and drawn.
double Bench::TimeDrawnFrame() {
    const auto start = Stopwatch::now();
    application.Step();
    application.Draw();
    return Milliseconds(Stopwatch::now() - start);
}

void Bench::TimeQuietFrames(const char* moment) {
    finger.Lift();
    std::vector<double> times;
    for (int frame = 0; frame < options.IdleFrames; ++frame) {
        StopIfAsked();
        Answer();
        times.push_back(TimeDrawnFrame());
    }
    quietMoments.push_back({moment, Percentile(times, 0.5), Census::Take()});
}

/// Lets the game run on undrawn while the player waits at the base: fires break out and the helpers fight them, cars
/// drive round, boosters come and go.
void Bench::WaitAtBase() {
    finger.Lift();
    StepFor(options.PlayedMinutes * 60);
}

FireZone& Bench::LargestZone() {
    FireZone* largest = nullptr;
    for (const auto& candidate : GameView::Zones().FireZones()) {
        if (candidate->IsVip() || candidate->TargetPlayerControl == CurrentControl::Helicopter_Player) continue;
        if (largest == nullptr || candidate->FireSources.size() > largest->FireSources.size())
            largest = candidate.Get();
    }
    if (largest == nullptr) throw std::runtime_error("no zone burns");
    return *largest;
}

/// The tanks and the mask never run dry, so that the body sprays on instead of walking off to a hydrant. Asked again
/// each frame, since the end of an endless-water booster makes them finite.
void Bench::KeepWaterEndless() {
    const auto keep = [](ResourceStorage& storage) {
        if (storage.CurrentState != ResourceStorageState::Endless) storage.ChangeState(ResourceStorageState::Endless);
    };
    for (ExtinguishingEquipment* equipment : GameView::Saved().GetAllExtinguishingProperties()) {
        keep(equipment->ExtinguisherStock);
        if (equipment->ProtectMaskStock) keep(*equipment->ProtectMaskStock);
    }
}

void Bench::ApproachLargestZone() {
    zone->CurrentFireSourceLevelData.ExtinguishingDifficulty *= stubbornness;
    fireFighting.emplace(finger, pilot);
    const RealTimeLimit limit("cannot reach " + zone->Object().Name);
    while (!GameView::Zones().ExtinguishingInProgress()) {
        limit.Check();
        KeepWaterEndless();
        Answer();
        fireFighting->Work(*zone);
        application.Step();
    }
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        StopIfAsked();
        KeepWaterEndless();
        Answer();
        fireFighting->Work(*zone);
        application.Step();
        application.Draw();
    }
}

void Bench::MeasureEmptyFrames() {
    std::vector<double> times;
    for (int frame = 0; frame < emptyFrames; ++frame) {
        StopIfAsked();
        const auto before = Stopwatch::now();
        application.DrawEmpty();
        times.push_back(Milliseconds(Stopwatch::now() - before));
    }
    emptyFrameMs = Percentile(times, 0.5);
}

/// Presses the lock icon of the next paid zone, which may stand off screen, as soon as the coins of the last have
/// landed.
void Bench::BuyNextZone() {
    std::erase_if(paidZones, [](const auto& plot) { return plot->Unlocked; });
    if (paidZones.empty()) return;
    const LockedZoneUI* icon = Tornel::Bootstrap::GetSystem<UnlockZoneSystem>().FindIcon(*paidZones.front());
    if (icon == nullptr || !icon->BuyButton->Interactable) return;  // its coins are flying
    icon->BuyButton->OnClick.Raise();
    ++zonesBought;
}

void Bench::PlayOn() {
    StopIfAsked();
    KeepWaterEndless();
    sprayed.clear();
    Answer();
    if (!zone->FireLuquidated()) fireFighting->Work(*zone);
    BuyNextZone();
}

void Bench::MeasureBusiestMoment() {
    GameView::Zones().OnFireDecrease.Add(this, [this](FireSourceComponent& fire, float, ExtinguishingArgs args) {
        if (args.ExtinguishingType != ExtinguishingType::Helper) sprayed.emplace_back(&fire);
    });
    for (int frame = 0; frame < options.Frames; ++frame) {
        PlayOn();
        frameMs.push_back(TimeDrawnFrame());
        sightMs.push_back(Tornel::Bootstrap::GetSystem<SightHideSystem>().LastStepMilliseconds());
        if (SprayingABurningFire()) ++sprayingFrames;
        const Gl::Workload& work = Gl::Work();
        heaviest.DrawCalls = std::max(heaviest.DrawCalls, work.DrawCalls);
        heaviest.Triangles = std::max(heaviest.Triangles, work.Triangles);
    }
}

/// Whether, in the frame just played, the current body's jet was on and hit a fire that still burns.
bool Bench::SprayingABurningFire() const {
    return GameView::Zones().ExtinguishingInProgress() &&
           std::ranges::any_of(sprayed,
                               [](const Ref<FireSourceComponent>& fire) { return fire && !fire->FireLuquidated(); });
}

/// The same moment played on without drawing, which would otherwise leave the caches to the driver and the display.
void Bench::MeasureSimulation() {
    for (int frame = 0; frame < options.Frames; ++frame) {
        PlayOn();
        const auto start = Stopwatch::now();
        application.Step();
        simulationMs.push_back(Milliseconds(Stopwatch::now() - start));
    }
}

void Bench::Print() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024;
    const glm::ivec2 drawn = application.DrawnSize();
    fmt::print("{} frames drawn at {}x{}, spraying {} ({} fires); {} zones bought meanwhile; {} errors\n",
               options.Frames, drawn.x, drawn.y, zone->Object().Name, zone->FireSources.size(), zonesBought,
               Errors::Count());
    for (const QuietMoment& moment : quietMoments) {
        fmt::print("standing at the base, {}: {:.3f} ms a frame; {}\n", moment.Name, moment.FrameMs,
                   moment.Held.ToString());
    }
    fmt::print(R"({{"empty_frame_ms":{:.3f},"frame_ms_p50":{:.3f},"frame_ms_p99":{:.3f},"simulation_ms_p50":{:.3f},)"
               R"("simulation_ms_p99":{:.3f},"draw_calls":{},"triangles":{},"idle_allocations_per_frame":{:.2f},)"
               R"("start_ms":{:.1f},"peak_rss_mb":{:.1f},"quiet_frame_ms":[{:.3f}],"spraying_share":{:.3f},)"
               R"("drawn_size":[{},{}],"sight_ms_p50":{:.3f},"sight_ms_p99":{:.3f}}})"
               "\n",
               emptyFrameMs, Percentile(frameMs, 0.5), Percentile(frameMs, 0.99), Percentile(simulationMs, 0.5),
               Percentile(simulationMs, 0.99), heaviest.DrawCalls, heaviest.Triangles, idleAllocationsPerFrame, startMs,
               peakRssMb, fmt::join(quietMoments | std::views::transform(&QuietMoment::FrameMs), ","),
               static_cast<double>(sprayingFrames) / static_cast<double>(std::max(std::ssize(frameMs), ptrdiff_t{1})),
               drawn.x, drawn.y, Percentile(sightMs, 0.5), Percentile(sightMs, 0.99));
}

}  // namespace Cinder
