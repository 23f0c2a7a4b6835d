/*
 * Draws a frame in two steps: DrawWorld renders the scene into a target of its own, and Show puts
 * that picture into the viewport. Solid things go first and write depth, then blended ones go over
 * them. GL state carries over between calls, so each step sets what it needs.
 */
#include "Engine/Rendering/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "Engine/Rendering/BillboardPass.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelPass.h"
#include "Engine/Rendering/Palette.h"
#include "Engine/Rendering/Scenery.h"
#include "Engine/Rendering/ShadowMap.h"
#include "Engine/Rendering/SmoothTarget.h"
#include "Engine/Rendering/View.h"

namespace Cinder {
namespace {

void SetUpForSolids() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    // Blending leaves this off, and while it is off clearing the depth does nothing.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void SetUpForBlending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // In the world, where the depth test stays on, solid things still hide blended ones, but
    // blended ones do not hide each other.
    glDepthMask(GL_FALSE);
}

}  // namespace

struct Renderer::Passes {
    Color Sky = Palette::Get("sky");
    ShadowMap Shadows;
    SmoothTarget Target;
    ModelPass Models;
    BillboardPass Billboards;

    void DrawWorld(const View& view) {
        Scenery& scenery = Scenery::Current();
        // Settle brings volumes up to date for all that follows. Fit sets the sun's volume that
        // Prepare needs, and Prepare fills the loose buffer from which shadows are drawn.
        scenery.Settle();
        Shadows.Fit(view);
        Models.Prepare(scenery, view, Shadows.Volume());
        Billboards.Prepare(scenery, view);
        Shadows.Draw(scenery, Models);

        Target.BindCleared(Sky);
        Models.DrawOpaque(view, Shadows);
        SetUpForBlending();
        Models.DrawBlended();
        Billboards.Draw(view);
    }
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawWorld(const Viewport& viewport) {
    Gl::Work() = {};
    if (viewport.Width <= 0 || viewport.Height <= 0) return;

    passes->Target.Begin(viewport);
    SetUpForSolids();
    if (const Camera* camera = Camera::FindMain()) {
        passes->DrawWorld(View(*camera));
    } else {
        passes->Target.BindCleared(passes->Sky);
    }
    passes->Target.Finish();
}

void Renderer::Show(const Viewport& viewport) {
    if (viewport.Width <= 0 || viewport.Height <= 0) return;
    passes->Target.Show(viewport);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetUpForBlending();
}

Bitmap Renderer::Capture(const Viewport& viewport) {
    Bitmap picture(viewport.Width, viewport.Height);
    glReadPixels(viewport.X, viewport.Y, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.Pixels.data());
    // GL gives the bottom row first. Of 5 rows, 0 and 4 change places, 1 and 3 too, and 2 stays.
    for (int y = 0; y < picture.Height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.Width, &picture.At(0, picture.Height - 1 - y));
    }
    for (Rgba& pixel : picture.Pixels) pixel.a = 255;
    return picture;
}

}  // namespace Cinder
