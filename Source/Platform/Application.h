#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Timing/Time.h"
#include "Platform/Platform.h"

namespace Cinder {

class Scene;

enum class DisplayMode {
    Window,     ///< A real window with sound, drawn every frame.
    Offscreen,  ///< Drawn only when asked.
    None,       ///< Never drawn.
};

enum class NetworkMode { Auto, Online, Offline };

struct ApplicationSettings {
    /// Holds the preference store and the event log; made if it is missing.
    std::filesystem::path DataFolder;
    DisplayMode Display = DisplayMode::None;

    /// In pixels. A window is made smaller if the display is.
    glm::ivec2 Size{540, 960};

    /// Whether presenting a frame waits for the display.
    bool WaitForDisplay = true;

    /// Such as "pt" or "pt_BR"; empty for the system's.
    std::string Language;
    uint64_t Seed = 0;
    NetworkMode Network = NetworkMode::Auto;

    /// Whatever is set here takes the place of the local implementation.
    ServiceSet Services;

    /// The builders of the scenes, by index. The first, if there is one, is loaded as the application is made.
    std::vector<std::function<void()>> Scenes;
};

/// One run of the game: the scene, the store, the services and the display. There is one at a time, and ending it is
/// an orderly quit. The game calls Run; tests, the test player and the benchmark step it and touch it themselves.
class Application {
public:
    /// Throws StartError, or AssetError for a wrong asset of the first scene.
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current();

    /// Plays in real time until the window is closed or SIGINT or SIGTERM arrives.
    void Run();

    /// One frame without its drawing: the services' answers, the scene's frame, the store's commit.
    void Step(float realSeconds = Time::Step);

    /// Draws the scene as it stands and presents it. Not for DisplayMode::None.
    void Draw();

    /// Clears and presents a frame without drawing anything, which measures what the display itself costs.
    void DrawEmpty();

    /// Draws the scene as it stands into a PNG file. Not for DisplayMode::None.
    void SaveScreenshot(const std::filesystem::path& file);

    /// The part of the surface that the game is drawn on, in pixels. Not for DisplayMode::None.
    glm::ivec2 DrawnSize() const;

    /// A finger, in canvas units from the bottom left. The interface hears of it at once.
    void PressPointer(Vec2 position, int finger = 0);
    void MovePointer(Vec2 position, int finger = 0);
    void ReleasePointer(Vec2 position, int finger = 0);

    /// As when the window is minimised or restored.
    void SetInBackground(bool value);

    /// In the background, or behind a full-screen ad or the consent form.
    bool IsPaused() const;

    void SetSleepTimeout(Platform::SleepTimeout timeout);
    Platform::SleepTimeout SleepTimeout() const;
    void SetTargetFrameRate(int framesPerSecond);

    Cinder::Scene& Scene();
    PreferenceStore& Preferences();
    const ServiceSet& Services() const;
    const std::string& Language() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Cinder
