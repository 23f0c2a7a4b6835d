/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or a hidden one for offscreen use, and paces
 * its frames. The constructor builds the video system, the window and the context in that order,
 * and a failure of one of them ends in a StartError. In a visible window Present only marks the
 * frame as finished; the swap waits for ShowPresented, which Clear calls first so that it does not
 * wipe a frame still to be shown.
 */
#include "Platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Engine/Core/QuietProbe.h"
#include "Platform/Platform.h"
#include "Platform/StartError.h"

namespace Cinder {
namespace {

constexpr const char* noDisplay = "There is no display to open a window on";

[[noreturn]] void Fail(std::string_view what) {
    // SDL keeps only its latest error text, so this has to run before another failing SDL call
    // replaces it.
    throw StartError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, which is only right if the user chose it.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

/// The wanted size, or the largest of its shape that the display has room for.
glm::ivec2 FitToDisplay(glm::ivec2 wanted) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return wanted;
    // The smaller share scales both sides, and the 1.0 keeps a size that fits from growing:
    // 1080x1920 in a room of 1920x1040 has shares of 1.78 and 0.54, and becomes 585x1040.
    const Vec2 shares = Vec2(room.w, room.h) / Vec2(wanted);
    return glm::max(glm::ivec2(glm::round(Vec2(wanted) * std::min({shares.x, shares.y, 1.0f}))), 1);
}

SDL_Window* Open(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = settings.Offscreen ? settings.Size : FitToDisplay(settings.Size);
    const Uint32 flags = settings.Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(std::string(Platform::ProductName).c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_OPENGL | flags);
    if (window == nullptr) Fail("Cannot open a window with OpenGL ES 3.0");
    return window;
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // Each press arrives once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // The override priority beats an SDL_VIDEODRIVER from the environment; the reset after the
    // start takes it back.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const QuietProbe quiet;
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0) Fail(noDisplay);
    if (!offscreen && FellBackToNoDisplay()) {
        // A constructor that throws gets no destructor call, so the subsystem it started is ended
        // here. SDL has no error to quote in this case, hence no Fail.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartError(noDisplay);
    }
    SDL_StopTextInput();
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members go in reverse order, context before window before video system, also when the
// missing context makes this throw.
Window::Window(const WindowSettings& settings)
    : video(settings.Offscreen),
      window(Open(settings), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext),
      offscreen(settings.Offscreen) {
    if (!context) Fail("Cannot draw with OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(settings.WaitForDisplay && !offscreen ? 1 : 0);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

void Window::Clear() {
    ShowPresented();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::Present() {
    if (offscreen) {
        glFinish();  // Nothing else would make the driver do the frame's work.
    } else {
        glFlush();
        presented = true;
    }
}

void Window::ShowPresented() {
    // The flag is cleared as it is read, so a second call without a new Present swaps nothing.
    if (std::exchange(presented, false)) SDL_GL_SwapWindow(window.get());
}

void Window::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Cinder
