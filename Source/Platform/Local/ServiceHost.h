#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"

namespace Cinder {

/// What the application lends the local services: a place between frames, and the front of the screen.
class ServiceHost {
public:
    /// Runs `answer` after the next frame of the scene, so never while the application is paused.
    void Post(std::function<void()> answer) { answers.push_back(std::move(answer)); }

    void DeliverAnswers() {
        for (const auto& answer : std::exchange(answers, {})) Errors::Guard(answer);
    }

    /// Set while a full-screen ad or the consent form is in front, which pauses the application.
    bool ScreenIsCovered = false;

    /// The real seconds of each frame that the player can see, also while the screen is covered.
    Event<float> OnFrame;

private:
    std::vector<std::function<void()>> answers;
};

}  // namespace Cinder
