#pragma once

#include <memory>

#include "Engine/Math/Math.h"

struct SDL_Window;

namespace Cinder {

struct WindowSettings {
    glm::ivec2 Size;
    bool Offscreen = false;  ///< Needs no display, and shows nothing.
    bool WaitForDisplay = true;
};

/// A surface with an OpenGL ES 3.0 context, which is current for as long as it lives.
class Window {
public:
    /// Throws StartError.
    explicit Window(const WindowSettings& settings);

    glm::ivec2 PixelSize() const;

    /// In the units of mouse positions, which on a dense display are larger than pixels.
    glm::ivec2 PointSize() const;

    void Clear();

    /// Ends the frame drawn. In a window it goes on screen at the next ShowPresented, or Clear: the driver may
    /// still be drawing it meanwhile, while the game works out the next one, which a driver without a GPU would
    /// otherwise do one after the other. Offscreen it waits for the driver.
    void Present();

    /// Puts the frame presented last on screen, if it is not there yet. Drawing into the window's framebuffer
    /// comes after this.
    void ShowPresented();
    void KeepScreenAwake(bool awake);

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    bool offscreen;
    bool presented = false;  // and not on screen yet
};

}  // namespace Cinder
