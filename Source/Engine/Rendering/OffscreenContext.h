#pragma once

namespace Cinder {

/// An OpenGL ES 3.0 context and a framebuffer without a display, current while it lives.
class OffscreenContext {
public:
    /// Throws std::runtime_error where the system has no such thing.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

}  // namespace Cinder
