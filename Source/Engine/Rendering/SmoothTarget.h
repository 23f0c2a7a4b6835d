#pragma once

#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Renderer.h"

namespace Cinder {

/// Where the world is drawn so that its edges come out smooth.
class SmoothTarget {
public:
    /// Binds it, at the viewport's size.
    void Begin(const Viewport& viewport);

    /// Puts the picture into the viewport of that framebuffer.
    void Resolve(unsigned destination, const Viewport& viewport) const;

private:
    glm::ivec2 size{0};
    Gl::Handle framebuffer = Gl::MakeFramebuffer();
    Gl::Handle color = Gl::MakeRenderbuffer();
    Gl::Handle depth = Gl::MakeRenderbuffer();
    Gl::Handle resolvedFramebuffer = Gl::MakeFramebuffer();
    Gl::Handle resolved = Gl::MakeRenderbuffer();
};

}  // namespace Cinder
