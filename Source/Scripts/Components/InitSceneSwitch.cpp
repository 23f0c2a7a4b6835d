/*
 * Loads another scene by index after a delay, through one routine that both switches share.
 */
#include "Scripts/Components/InitSceneSwitch.h"

#include "Engine/Scene/Scene.h"
#include "Platform/Platform.h"

namespace Cinder {

namespace {

constexpr int frameRate = 60;

Routine LoadAfter(float seconds, int sceneIndex) {
    // Counting real time keeps the wait the same length if game time is slowed or paused.
    co_await RealSeconds(seconds);
    Scene::Current().Load(sceneIndex);
}

}  // namespace

void InitSceneSwitch::Init() {
    Platform::SetTargetFrameRate(frameRate);
    Start(LoadAfter(_time, _gameSceneIndex));
}

void InitSceneSwitch11::LoadSceneWithDelay() {
    Start(LoadAfter(_time, _gameSceneIndex));
}

}  // namespace Cinder
