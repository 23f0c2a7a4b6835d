#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Platform/Application.h"
#include "Platform/Local/DesktopDevices.h"
#include "Support/SceneTest.h"
#include "Support/ScriptedAds.h"
#include "Support/ScriptedServices.h"
#include "Support/TemporaryFolder.h"

namespace Cinder {

/// A running application without a window, on a data folder of its own, with a scripted clock and scripted services.
/// Its scene is empty at first. The test fails on any exception from a callback that it did not expect.
class ApplicationTest : public testing::Test {
protected:
    /// A Friday.
    static constexpr DateTime StartTime = MakeDateTime(std::chrono::year(2024) / 3 / 15, std::chrono::hours(12));

    ApplicationTest();
    ~ApplicationTest() override { Quit(); }

    /// An orderly quit and a new start on the same store, with `settings` as they now stand.
    void Restart();

    /// The same after a kill: the store keeps only what had been committed.
    void KillAndRestart();
    void Quit();

    static Scene& TheScene() { return Scene::Current(); }
    static PreferenceStore& Preferences() { return Platform::Preferences(); }

    void RunFrames(int count);
    void RunSeconds(float seconds) { RunFrames(RoundToEven(seconds / Time::Step)); }

    /// Whether the condition came true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    /// A press, a frame, the release and another frame, at a point of the canvas or in the middle of an element.
    void Tap(Vec2 position);
    void Tap(const SceneObject& element);
    void Tap(const Component& element) { Tap(element.Object()); }

    /// Presses at `from`, moves to `to` and holds it there until Release.
    void Drag(Vec2 from, Vec2 to);
    void Release();

    TemporaryFolder folder;
    std::shared_ptr<FrameClock> clock = std::make_shared<FrameClock>(StartTime);
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedConsent> consent = std::make_shared<ScriptedConsent>();
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    std::shared_ptr<RecordedHaptics> haptics = std::make_shared<RecordedHaptics>();
    std::shared_ptr<RecordedBrowser> browser = std::make_shared<RecordedBrowser>();
    std::shared_ptr<FixedReachability> network = std::make_shared<FixedReachability>(true);

    /// Empty a place of `settings.Services` and restart to get the local implementation.
    ApplicationSettings settings;
    std::optional<Application> application;

    /// For the present run of the application; a restart checks it and sets it back to 0.
    int expectedErrors = 0;

private:
    Vec2 heldAt;
};

}  // namespace Cinder
