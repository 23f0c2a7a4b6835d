/*
 * Draws the scene's depth as seen from the sun into `whole`, the map that other programs sample,
 * and saves the cells' part of it in `kept` for the next frame. Draw copies over what still holds,
 * has the remaining rectangles filled, saves the result and then adds the loose shadows. Areas are
 * counted in texels of one grid, so subtracting a layer's `Window.Min` gives the place in its
 * texture.
 */
#include "Engine/Rendering/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_transform.hpp>

#include "Engine/Rendering/ModelPass.h"
#include "Engine/Rendering/Scenery.h"

namespace Cinder {
namespace {

constexpr int textureUnit = 1;

/// A pixel reads the map twice, this many texels to either side across the sunbeams, which softens edges.
constexpr float spread = 0.35f;

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";

}  // namespace

ShadowMap::Layer::Layer() {
    glBindTexture(GL_TEXTURE_2D, Texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, SunView::MapSize, SunView::MapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a linear read blends the outcomes of depth tests rather than the depths
    // themselves.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Texture.Id(), 0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void ShadowMap::Layer::CopyFrom(const Layer& source, const TexelArea& area) const {
    if (area.IsEmpty()) return;
    // One texel lies at different places in the two textures: with windows that start at x = 100
    // and x = 110, texel 110 is read at 10 and written at 0.
    const glm::ivec2 from = area.Min - source.Window.Min;
    const glm::ivec2 to = area.Min - Window.Min;
    const glm::ivec2 size = area.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer.Id());
    glBlitFramebuffer(from.x, from.y, from.x + size.x, from.y + size.y, to.x, to.y, to.x + size.x, to.y + size.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap() : depthOnly(vertexShader, "void main() {}") {}

void ShadowMap::Draw(const Scenery& scenery, ModelPass& models) {
    whole.Window = sun.Window();
    // Kept depths hold if texels are as large as before and no revision was missed. Otherwise the
    // empty area makes RedrawStaleAreas draw the entire window.
    const bool keptFits = keptTexelSize == sun.TexelSize() && keptRevision == scenery.PreviousRevision();
    const TexelArea reused = keptFits ? kept.Window.Within(whole.Window) : TexelArea();
    whole.CopyFrom(kept, reused);

    glBindFramebuffer(GL_FRAMEBUFFER, whole.Framebuffer.Id());
    glViewport(0, 0, SunView::MapSize, SunView::MapSize);
    depthOnly.Use();
    depthOnly.Set("viewProjection", sun.ViewProjection());
    if (RedrawStaleAreas(scenery, models, reused)) {
        // This comes before the loose shadows, which would otherwise stay behind in later frames.
        // The copy leaves `kept` bound for drawing, hence the new bind.
        kept.Window = whole.Window;
        kept.CopyFrom(whole, whole.Window);
        glBindFramebuffer(GL_FRAMEBUFFER, whole.Framebuffer.Id());
    }
    keptTexelSize = sun.TexelSize();
    keptRevision = scenery.Revision();

    models.DrawLooseShadows();
}

void ShadowMap::Offer(const Gl::Program& program) const {
    // Clip space runs from -1 to 1 and texture space from 0 to 1: -1 * 0.5 + 0.5 = 0.
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, whole.Texture.Id());
    program.Set("shadowMap", textureUnit);
    program.Set("toShadowMap", clipToTexture * sun.ViewProjection());
    program.Set("shadowSpread", Vec3(spread, -spread, 0) / static_cast<float>(SunView::MapSize));
    program.Set("shadowReach", sun.TexelSize() * (1 + spread));
}

bool ShadowMap::RedrawStaleAreas(const Scenery& scenery, ModelPass& models, const TexelArea& reused) {
    const TexelArea& all = whole.Window;
    if (reused.IsEmpty()) return Redraw(scenery, models, all);

    // It starts inside out, so the first area found replaces it. Changes at x 10..20 and 80..90
    // merge into 10..90.
    TexelArea changed{reused.Max, reused.Min};
    for (const int index : scenery.UsedCells()) {
        const auto& change = scenery.CellAt(index).Change;
        const TexelArea area = change ? sun.ShadowOf(*change).Within(reused) : TexelArea();
        if (!area.IsEmpty()) changed = {glm::min(changed.Min, area.Min), glm::max(changed.Max, area.Max)};
    }

    // The side strips take the full height and the other two just the width of `reused`, so none
    // overlap. If x 0..100 is wanted and 10..100 reused, left is 0..10 and right is empty.
    const TexelArea left{all.Min, {reused.Min.x, all.Max.y}};
    const TexelArea right{{reused.Max.x, all.Min.y}, all.Max};
    const TexelArea near{{reused.Min.x, all.Min.y}, {reused.Max.x, reused.Min.y}};
    const TexelArea far{{reused.Min.x, reused.Max.y}, {reused.Max.x, all.Max.y}};
    bool drawn = false;
    for (const TexelArea& area : {changed, left, right, near, far}) drawn |= Redraw(scenery, models, area);
    return drawn;
}

bool ShadowMap::Redraw(const Scenery& scenery, ModelPass& models, const TexelArea& area) {
    if (area.IsEmpty()) return false;
    const glm::ivec2 corner = area.Min - whole.Window.Min;
    // The scissor confines the clear as well as the draws, so the depths around the area survive.
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, area.Size().x, area.Size().y);
    glClear(GL_DEPTH_BUFFER_BIT);
    models.DrawCellShadows(scenery, sun.VolumeOf(area));
    glDisable(GL_SCISSOR_TEST);
    return true;
}

}  // namespace Cinder
