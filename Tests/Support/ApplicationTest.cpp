/*
 * Runs a whole application for a test, frame by frame, on the test's own data folder and scripted
 * services. The settings outlive the application, so a restart continues with the same saved data
 * and the same clients. Each restart passes through Quit, which also checks how many exceptions
 * left a callback.
 */
#include "Support/ApplicationTest.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/UiRect.h"

namespace Cinder {

namespace fs = std::filesystem;

ApplicationTest::ApplicationTest()
    : settings{.DataFolder = folder.Path() / "data",
               .Language = "en",
               .Services = {.Clock = clock,
                            .Ads = ads,
                            .Consent = consent,
                            .Analytics = analytics,
                            .Network = network,
                            .Haptics = haptics,
                            .Browser = browser}} {
    Log::SetThreshold(Log::Level::Warning);
    Restart();
}

void ApplicationTest::Restart() {
    Quit();
    application.emplace(settings);
}

// Copies the data while the game still runs and puts the copy back after Quit, so whatever
// quitting writes is lost, as in a real kill.
void ApplicationTest::KillAndRestart() {
    const fs::path onDisk = folder.Path() / "killed";
    fs::copy(settings.DataFolder, onDisk);
    Quit();
    fs::remove_all(settings.DataFolder);
    fs::rename(onDisk, settings.DataFolder);
    Restart();
}

void ApplicationTest::Quit() {
    if (!application) return;
    TheScene().Quit();  // Ahead of the application's end, which takes the count of errors with it.
    // The exchange resets the allowance, so the next application starts with no errors expected.
    EXPECT_EQ(Errors::Count(), std::exchange(expectedErrors, 0)) << "exceptions that left a callback";
    application.reset();
}

void ApplicationTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->Step();
}

bool ApplicationTest::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // Runs no further frame once the condition holds. When time is up, the condition is evaluated
    // once more for the result.
    for (int left = RoundToEven(mostSeconds / Time::Step); left > 0 && !condition(); --left) RunFrames(1);
    return condition();
}

void ApplicationTest::Tap(Vec2 position) {
    application->PressPointer(position);
    RunFrames(1);
    application->ReleasePointer(position);
    RunFrames(1);
}

void ApplicationTest::Tap(const SceneObject& element) {
    Tap(element.Get<UiRect>().Center());
}

void ApplicationTest::Drag(Vec2 from, Vec2 to) {
    application->PressPointer(from);
    RunFrames(1);
    // Dragging leaves the pointer down, and Release needs the place where it was left.
    heldAt = to;
    application->MovePointer(to);
    RunFrames(1);
}

void ApplicationTest::Release() {
    application->ReleasePointer(heldAt);
    RunFrames(1);
}

}  // namespace Cinder
