#include "Engine/Rendering/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Cinder {
namespace {

EGLConfig ChooseConfig(EGLDisplay display) {
    // clang-format off
    static constexpr std::array wishes{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    // clang-format on
    std::array<EGLConfig, 64> configs{};
    EGLint count = 0;
    eglChooseConfig(display, wishes.data(), configs.data(), configs.size(), &count);
    for (int i = 0; i < count; ++i) {  // Deeper colours are listed first.
        EGLint redBits = 0;
        eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &redBits);
        if (redBits == 8) return configs[i];
    }
    return nullptr;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height)
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
        EGLConfig config = ChooseConfig(display);
        const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        const std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, size.data());
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    }
    if (surface == nullptr || context == nullptr || eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) {
        const EGLint error = eglGetError();
        eglTerminate(display);
        throw std::runtime_error(fmt::format("Cannot draw without a window: EGL error {:#x}", error));
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
    // The display stays initialised to the end of the process: terminating it unloads the driver, which leaves
    // behind memory that it never frees, and the next context would load it all again.
}

}  // namespace Cinder
