#pragma once

#include <memory>

#include "Engine/Rendering/Bitmap.h"

namespace Cinder {

/// A rectangle of a framebuffer, in pixels from its bottom left.
struct Viewport {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// Draws the current scene through its main camera. It lives while an OpenGL ES 3.0 context is current, whose
/// framebuffer needs neither depth nor multisampling. It may outlive scenes, and they it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the viewport of the bound framebuffer, with the sky's colour if there is no camera, and the bars beside
    /// it with black. Starts Gl::Work anew. Leaves that framebuffer and viewport set, depth test and face culling off,
    /// and blending on for premultiplied alpha: ready for the interface.
    void Draw(const Viewport& viewport) {
        DrawWorld(viewport);
        Show(viewport);
    }

    /// The first half of Draw: draws the world into a picture of its own, and leaves the bound framebuffer as it was,
    /// so that what is still to be done there (such as showing the frame before) may come after.
    void DrawWorld(const Viewport& viewport);

    /// The second half of Draw: fills the viewport of the framebuffer that was bound for DrawWorld with that picture.
    void Show(const Viewport& viewport);

    /// What has been drawn there in the bound framebuffer, for a screenshot. Call it before presenting.
    static Bitmap Capture(const Viewport& viewport);

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace Cinder
