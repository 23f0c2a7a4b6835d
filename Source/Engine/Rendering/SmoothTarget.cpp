#include "Engine/Rendering/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace Cinder {
namespace {

constexpr int samples = 4;

void Attach(const Gl::Handle& buffer, GLenum attachment, GLenum format, int sampleCount, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void Copy(GLuint from, GLuint to, const Viewport& area) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, area.Width, area.Height, area.X, area.Y, area.X + area.Width, area.Y + area.Height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void SmoothTarget::Begin(const Viewport& viewport) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &destination);
    const glm::ivec2 wanted(viewport.Width, viewport.Height);
    if (std::exchange(size, wanted) != wanted) {
        GLint alphaBits = 0;
        glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
        const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
        glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer.Id());
        Attach(resolved, GL_COLOR_ATTACHMENT0, format, 0, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        Attach(color, GL_COLOR_ATTACHMENT0, format, samples, size);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
    }
}

void SmoothTarget::BindCleared(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::End(const Viewport& viewport) {
    // Samples can be resolved only to the same place in a buffer of the same format; otherwise it takes two copies.
    const bool inPlace = viewport.X == 0 && viewport.Y == 0;
    if (inPlace && resolvesDirectly) {
        Copy(framebuffer.Id(), destination, viewport);
        resolvesDirectly = glGetError() == GL_NO_ERROR;
    }
    if (!inPlace || !resolvesDirectly) {
        Copy(framebuffer.Id(), resolvedFramebuffer.Id(), {0, 0, size.x, size.y});
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Copy(resolvedFramebuffer.Id(), destination, viewport);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
}

}  // namespace Cinder
