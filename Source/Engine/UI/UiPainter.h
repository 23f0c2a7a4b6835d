#pragma once

#include <memory>

namespace Cinder {

/// Draws the canvases of the current scene. It needs a current OpenGL ES context for its whole life.
class UiPainter {
public:
    UiPainter();
    ~UiPainter();

    /// Draws over the frame that the renderer has just drawn into this viewport, in one draw call.
    void Paint(int x, int y, int width, int height);

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Cinder
