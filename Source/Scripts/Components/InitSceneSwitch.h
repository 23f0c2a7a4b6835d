#pragma once

#include "Engine/Scene/Component.h"

namespace Cinder {

/// Leaves the loading scene for the game's after a while of real time.
class InitSceneSwitch final : public Component {
public:
    int _gameSceneIndex = 0;
    float _time = 0;

    float Time() const { return _time; }

    /// Sets the game's frame rate and begins the wait.
    void Init();
};

/// The same switch for a slower start, which leaves the frame rate alone.
class InitSceneSwitch11 final : public Component {
public:
    int _gameSceneIndex = 0;
    float _time = 4;

    void LoadSceneWithDelay();
};

}  // namespace Cinder
