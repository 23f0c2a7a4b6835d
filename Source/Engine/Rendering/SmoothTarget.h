#pragma once

#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Renderer.h"

namespace Cinder {

/// Where the world is drawn so that its edges come out smooth.
class SmoothTarget {
public:
    /// Notes the bound framebuffer as where the picture goes, and takes the viewport's size.
    void Begin(const Viewport& viewport);

    void BindCleared(Color background) const;

    /// Binds that framebuffer again, with the picture in its viewport and black around it.
    void End(const Viewport& viewport);

private:
    int destination = 0;
    glm::ivec2 size{0};
    bool resolvesDirectly = true;
    Gl::Handle framebuffer = Gl::MakeFramebuffer();
    Gl::Handle color = Gl::MakeRenderbuffer();
    Gl::Handle depth = Gl::MakeRenderbuffer();
    Gl::Handle resolvedFramebuffer = Gl::MakeFramebuffer();
    Gl::Handle resolved = Gl::MakeRenderbuffer();
};

}  // namespace Cinder
