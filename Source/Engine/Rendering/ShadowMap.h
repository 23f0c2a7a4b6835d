#pragma once

#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/SunView.h"

namespace Cinder {

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    ShadowMap();

    void Fit(const View& view) { sun.Fit(view); }
    const SunView& Sun() const { return sun; }

    /// Clears it and makes it what triangle buffers draw into.
    void Begin() const;

    /// Hands it to the program in use.
    void Offer(const Gl::Program& program) const;

private:
    SunView sun;
    Gl::Program depthOnly;
    Gl::Handle texture = Gl::MakeTexture();
    Gl::Handle framebuffer = Gl::MakeFramebuffer();
};

}  // namespace Cinder
