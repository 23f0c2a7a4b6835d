/*
 * Empties SDL's event queue once per Pump and passes each event on to the application as a
 * pointer, a key or a change between background and foreground. Mouse and touch positions both
 * become shares of the window and then canvas positions through ScreenLayout, so the application
 * gets one kind of pointer, told apart by finger number. The layout is built anew from the
 * window's pixel size for each position, so a resize needs no handling here.
 */
#include "Platform/WindowInput.h"

#include <SDL.h>

#include <array>

#include "Engine/Scene/Scene.h"
#include "Platform/Application.h"
#include "Platform/ScreenLayout.h"
#include "Platform/Window.h"

namespace Cinder {
namespace {

// Touches get numbers from 0 up in HandleFinger, so -1 cannot collide with one.
constexpr int mouseFinger = -1;

// Scancodes name places on the keyboard and not letters: on a French layout the key at the place
// of W types Z, and still reports Key::W.
constexpr std::array<std::pair<SDL_Scancode, Key>, 8> keyPlaces{{{SDL_SCANCODE_W, Key::W},
                                                                 {SDL_SCANCODE_A, Key::A},
                                                                 {SDL_SCANCODE_S, Key::S},
                                                                 {SDL_SCANCODE_D, Key::D},
                                                                 {SDL_SCANCODE_Q, Key::Q},
                                                                 {SDL_SCANCODE_E, Key::E},
                                                                 {SDL_SCANCODE_N, Key::N},
                                                                 {SDL_SCANCODE_SPACE, Key::Space}}};

}  // namespace

bool WindowInput::Pump() {
    const SDL_bool locked = application.Scene().Keys.CursorLocked ? SDL_TRUE : SDL_FALSE;
    // The game may lock or free the cursor at any time, so its wish is compared with SDL's mode at
    // each Pump, and SDL is called only on a difference.
    if (locked != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(locked);

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT:
            // Events queued behind this one are left undelivered.
            case SDL_APP_TERMINATING: return false;
            case SDL_APP_WILLENTERBACKGROUND: application.SetInBackground(true); break;
            case SDL_APP_DIDENTERFOREGROUND: application.SetInBackground(false); break;
            case SDL_WINDOWEVENT: HandleWindowChange(event); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: HandleMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: HandleFinger(event); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(event); break;
            default: break;
        }
    }
    return true;
}

void WindowInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = MouseToCanvas(event.motion.x, event.motion.y);
        // A movement is a distance, not a place. Subtracting the mapped origin cancels a constant
        // offset in the mapping and leaves only its scale.
        const Vec2 travel = MouseToCanvas(event.motion.xrel, event.motion.yrel) - MouseToCanvas(0, 0);
        Keyboard& keys = application.Scene().Keys;
        // While the cursor is locked its place means nothing, so the position is the running sum
        // of the movements.
        keys.MousePosition = keys.CursorLocked ? keys.MousePosition + travel : position;
        application.MovePointer(position, mouseFinger);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = MouseToCanvas(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            application.PressPointer(position, mouseFinger);
        } else {
            application.ReleasePointer(position, mouseFinger);
        }
    }
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    const Vec2 position = ScreenLayout(window.PixelSize()).ToCanvas({event.tfinger.x, event.tfinger.y});
    // SDL's ids have 64 bits; the mask keeps the low 31, which makes the number fit an int and
    // never negative. An id of 0x100000002 becomes 2.
    const int finger = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
    if (event.type == SDL_FINGERDOWN) {
        application.PressPointer(position, finger);
    } else if (event.type == SDL_FINGERMOTION) {
        application.MovePointer(position, finger);
    } else {
        application.ReleasePointer(position, finger);
    }
}

void WindowInput::HandleKey(const SDL_Event& event) {
    for (const auto& [place, key] : keyPlaces) {
        if (place == event.key.keysym.scancode) application.Scene().Keys.Report(key, event.type == SDL_KEYDOWN);
    }
}

void WindowInput::HandleWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: application.SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: application.SetInBackground(false); break;
        default: break;
    }
}

Vec2 WindowInput::MouseToCanvas(int x, int y) const {
    // Mouse events count in points, so they are divided by the point size: (400, 150) in a window
    // of 800x600 points gives (0.5, 0.25), whatever its pixel size. The lower limit of 1 avoids a
    // division by zero.
    return ScreenLayout(window.PixelSize()).ToCanvas(Vec2(x, y) / Vec2(glm::max(window.PointSize(), 1)));
}

}  // namespace Cinder
