#pragma once

#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Renderer.h"

namespace Cinder {

/// Where the world is drawn, to be copied into the window with its edges smoothed: where neighbouring pixels differ
/// in brightness, a pixel is blended along the edge they make. Without a GPU that costs a fraction of what drawing
/// several samples a pixel does.
class SmoothTarget {
public:
    SmoothTarget();

    /// Notes the bound framebuffer as where the picture goes, and takes the viewport's size.
    void Begin(const Viewport& viewport);

    void BindCleared(Color background) const;

    /// Binds that framebuffer again, leaving it untouched.
    void Finish() const;

    /// Binds that framebuffer, with the smoothed picture in its viewport and black around it.
    void Show(const Viewport& viewport);

private:
    int destination = 0;
    glm::ivec2 size{0};
    Gl::Handle framebuffer = Gl::MakeFramebuffer();
    Gl::Handle picture = Gl::MakeTexture();
    Gl::Handle depth = Gl::MakeRenderbuffer();
    Gl::Program smoothing;
};

}  // namespace Cinder
