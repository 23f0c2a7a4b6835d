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
    void Present();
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
};

}  // namespace Cinder
