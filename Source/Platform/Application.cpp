/*
 * Owns the running game and moves it on frame by frame. Run is the loop: it pumps the input, calls
 * Step with the time that has passed, calls Draw unless the game is in the background, and sleeps
 * until the next frame is due. FollowPause brings the scene, the mixer and the pointers into line
 * with the two reasons to pause, being in the background and a covered screen. State holds
 * everything the application owns, and its order of members is also the order of construction.
 */
#include "Platform/Application.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/UiPainter.h"
#include "Platform/DataFolder.h"
#include "Platform/Language.h"
#include "Platform/Local/LocalServices.h"
#include "Platform/Local/ServiceHost.h"
#include "Platform/QuitSignals.h"
#include "Platform/ScreenLayout.h"
#include "Platform/Window.h"
#include "Platform/WindowInput.h"

namespace Cinder {
namespace {

constexpr int defaultFrameRate = 60;
constexpr int backgroundFrameRate = 10;  // enough to notice the way back, or a signal

Application* currentApplication = nullptr;

/// Makes an application the current one for as long as any of its members lives.
struct CurrentClaim {
    explicit CurrentClaim(Application& application) {
        // A constructor that throws gets no destructor call, so the first application keeps its
        // claim.
        if (currentApplication != nullptr) throw std::logic_error("There can be only one application at a time");
        currentApplication = &application;
    }
    CurrentClaim(const CurrentClaim&) = delete;
    CurrentClaim& operator=(const CurrentClaim&) = delete;
    ~CurrentClaim() { currentApplication = nullptr; }
};

/// A window and what draws into it.
struct Display {
    explicit Display(const WindowSettings& settings) : Surface(settings) {}

    /// Returns the part of the window that shows the game.
    Viewport Paint() {
        const ScreenLayout layout(Surface.PixelSize());
        const Viewport viewport{layout.Origin.x, layout.Origin.y, layout.Size.x, layout.Size.y};
        World.DrawWorld(viewport);
        Surface.ShowPresented();  // the frame before, drawn by the driver while this one was worked out
        World.Show(viewport);
        // Comes last, so that the interface lies over the world.
        Interface.Paint(viewport.X, viewport.Y, viewport.Width, viewport.Height);
        return viewport;
    }

    // Declared first, so it is built before the renderer and the painter that draw into it, and
    // destroyed after them.
    Window Surface;
    Renderer World;
    UiPainter Interface;
};

}  // namespace

struct Application::State {
    State(Application& owner, const ApplicationSettings& settings)
        : Claim(owner),
          Signals(settings.Display == DisplayMode::Window ? std::make_unique<QuitSignals>() : nullptr),
          Folder(settings.DataFolder),
          Store(Folder.PreferenceFile()),
          Language(settings.Language.empty() ? PreferredLanguage() : LanguageOfLocale(settings.Language)) {}

    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The speaker goes first, then the scene, while the services and the preferences still exist.
    // The commit comes last to save what the scene wrote as it quit. The scene is null if
    // construction failed before it was made.
    ~State() {
        Speaker.reset();
        if (World) World->Quit();
        World.reset();
        Store.Commit();
    }

    Display& RequireDisplay() const {
        if (!Screen) throw std::logic_error("This application does not draw");
        return *Screen;
    }

    void FollowPause() {
        const bool paused = InBackground || Host.ScreenIsCovered;
        // Makes the method cheap to call at any point: it acts only when the pause state really
        // changes.
        if (paused == World->IsPaused()) return;
        if (paused) PointerRouter::Current().ReleaseAll();
        World->SetPaused(paused);
        Mixer::Current().SetSuspended(paused);
        Store.Commit();
    }

    // First, so that a second application fails before it opens the data folder. Folder must also
    // come before Store, which is built from its path.
    CurrentClaim Claim;
    std::unique_ptr<QuitSignals> Signals;
    DataFolder Folder;
    PreferenceStore Store;
    std::string Language;
    std::unique_ptr<Display> Screen;
    // The services are built on the host, so it stands before them and is destroyed after them.
    ServiceHost Host;
    ServiceSet Services;
    std::unique_ptr<Cinder::Scene> World;
    std::optional<AudioDevice> Speaker;

    bool InBackground = false;
    Platform::SleepTimeout Sleep = Platform::SleepTimeout::SystemSetting;
    int FrameRate = defaultFrameRate;
};

Application::Application(ApplicationSettings settings) : state(std::make_unique<State>(*this, settings)) {
    glm::ivec2 pixels = settings.Size;
    if (settings.Display != DisplayMode::None) {
        state->Screen = std::make_unique<Display>(WindowSettings{.Size = settings.Size,
                                                                 .Offscreen = settings.Display != DisplayMode::Window,
                                                                 .WaitForDisplay = settings.WaitForDisplay});
        // The window may not get the size that was asked for, so the canvas is laid out from the
        // real one.
        pixels = state->Screen->Surface.PixelSize();
    }
    // Filled in before the first scene loads, as its components may ask for services when they
    // start.
    state->Services = WithLocalServices(settings, state->Host, state->Store, state->Folder.EventFile());

    state->World = std::make_unique<Cinder::Scene>(settings.Seed);
    Scene().CanvasSize = ScreenLayout(pixels).CanvasSize;
    if (settings.Display == DisplayMode::Window) state->Speaker.emplace(Mixer::Current());

    // Asked before the move below, after which the list's contents can't be relied on.
    const bool hasScenes = !settings.Scenes.empty();
    Scene().SetCatalog(std::move(settings.Scenes));
    if (hasScenes) Scene().LoadNow(0);
}

Application::~Application() = default;

Application& Application::Current() {
    if (currentApplication == nullptr) throw std::logic_error("There is no application");
    return *currentApplication;
}

void Application::Run() {
    using Stopwatch = std::chrono::steady_clock;
    const Window& window = state->RequireDisplay().Surface;
    WindowInput input(*this, window);

    auto lastFrame = Stopwatch::now();
    auto nextFrame = lastFrame;
    while (!QuitSignals::Arrived() && input.Pump()) {
        const auto now = Stopwatch::now();
        // Read anew each frame, so the canvas follows a window that changes size.
        Scene().CanvasSize = ScreenLayout(window.PixelSize()).CanvasSize;
        // Measures from the start of the previous frame and stores the new start in one go.
        Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (!state->InBackground) Draw();

        const int rate = state->InBackground ? backgroundFrameRate : state->FrameRate;
        // Counts from the last due time, so small delays don't add up. At 60 frames a second a
        // frame is due every 16.7 ms; after one that took 40 ms, the schedule restarts from now
        // instead of rushing to catch up.
        nextFrame = std::max(nextFrame + Stopwatch::duration(std::chrono::seconds(1)) / rate, Stopwatch::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Application::Step(float realSeconds) {
    state->Services.Clock->OnFrame(realSeconds);
    // The clock above gets the full time, but the host's listeners get at most LongestFrame, and
    // nothing in the background.
    if (!state->InBackground) state->Host.OnFrame.Raise(std::min(realSeconds, Time::LongestFrame));
    // A listener may just have covered or uncovered the screen, which decides whether the scene
    // runs below.
    state->FollowPause();
    if (!IsPaused()) {
        Scene().RunFrame(realSeconds);
        state->Host.DeliverAnswers();
        // The scene's frame or an answer may have covered the screen, so the pause takes effect
        // before the frame is drawn.
        state->FollowPause();
    }
    state->Store.Commit();
}

void Application::Draw() {
    Display& display = state->RequireDisplay();
    display.Paint();
    display.Surface.Present();
}

void Application::DrawEmpty() {
    Window& window = state->RequireDisplay().Surface;
    window.Clear();
    window.Present();
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    // Paints a new frame and reads it back without presenting it.
    Renderer::Capture(state->RequireDisplay().Paint()).SavePng(file.string());
}

glm::ivec2 Application::DrawnSize() const {
    return ScreenLayout(state->RequireDisplay().Surface.PixelSize()).Size;
}

void Application::PressPointer(Vec2 position, int finger) {
    // Only new presses are refused in the background; moves and releases still pass, so a finger
    // that is down can be let go.
    if (!state->InBackground) PointerRouter::Current().Press(finger, position);
}

void Application::MovePointer(Vec2 position, int finger) {
    PointerRouter::Current().Move(finger, position);
}

void Application::ReleasePointer(Vec2 position, int finger) {
    PointerRouter::Current().Release(finger, position);
}

void Application::SetInBackground(bool value) {
    // Needed here as well, because FollowPause returns early when a covered screen has already
    // paused the game.
    if (value) PointerRouter::Current().ReleaseAll();
    state->InBackground = value;
    state->FollowPause();
}

bool Application::IsPaused() const {
    return state->World->IsPaused();
}

void Application::SetSleepTimeout(Platform::SleepTimeout timeout) {
    state->Sleep = timeout;
    // Without a display the choice is only remembered.
    if (state->Screen) state->Screen->Surface.KeepScreenAwake(timeout == Platform::SleepTimeout::Never);
}

Platform::SleepTimeout Application::SleepTimeout() const {
    return state->Sleep;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Run divides a second by this rate, so it must never be zero.
    state->FrameRate = std::max(framesPerSecond, 1);
}

Scene& Application::Scene() {
    return Cinder::Scene::Current();
}

PreferenceStore& Application::Preferences() {
    return state->Store;
}

const ServiceSet& Application::Services() const {
    return state->Services;
}

const std::string& Application::Language() const {
    return state->Language;
}

}  // namespace Cinder
