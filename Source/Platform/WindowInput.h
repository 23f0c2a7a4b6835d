#pragma once

#include "Engine/Math/Math.h"

union SDL_Event;

namespace Cinder {

class Application;
class Window;

/// Turns a window's events into the application's pointers, keys and lifecycle. The mouse is one more finger.
class WindowInput {
public:
    WindowInput(Application& target, const Window& source) : application(target), window(source) {}

    /// Delivers what has happened since the last call; false once the window has been closed.
    bool Pump();

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindowChange(const SDL_Event& event);
    Vec2 MouseToCanvas(int x, int y) const;

    Application& application;
    const Window& window;
};

}  // namespace Cinder
