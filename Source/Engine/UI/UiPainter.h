#pragma once

#include <memory>

namespace Cinder {

/// Draws the canvases of the current scene. It needs a current OpenGL ES context for its whole life.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// Draws over what the bound framebuffer holds, into the viewport of these pixels, which has the canvas's shape.
    void Paint(int x, int y, int width, int height);

    /// Of the last Paint.
    int DrawCalls() const;
    int Triangles() const;

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Cinder
