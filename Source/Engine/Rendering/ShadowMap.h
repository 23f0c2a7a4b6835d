#pragma once

#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/SunView.h"

namespace Cinder {

class ModelPass;
class Scenery;

/// The height of the scene along each sunbeam. That of the batched cells is kept from frame to frame, and drawn again
/// only where the view has moved on or a cell has changed; the loose parts go over a copy of it.
class ShadowMap {
public:
    ShadowMap();

    void Fit(const View& view) { sun.Fit(view); }

    /// Holds whatever casts a shadow into the view.
    Frustum Volume() const { return sun.VolumeOf(sun.Window()); }

    void Draw(const Scenery& scenery, ModelPass& models);

    /// Hands it to the program in use.
    void Offer(const Gl::Program& program) const;

private:
    struct Layer {
        Layer();
        void CopyFrom(const Layer& source, const TexelArea& area) const;

        Gl::Handle Texture = Gl::MakeTexture();
        Gl::Handle Framebuffer = Gl::MakeFramebuffer();
        TexelArea Window;
    };

    bool RedrawStaleAreas(const Scenery& scenery, ModelPass& models, const TexelArea& reused);
    bool Redraw(const Scenery& scenery, ModelPass& models, const TexelArea& area);

    SunView sun;
    Gl::Program depthOnly;
    Layer whole;
    Layer kept;
    Vec2 keptTexelSize{0};
    uint64_t keptRevision = 0;
};

}  // namespace Cinder
