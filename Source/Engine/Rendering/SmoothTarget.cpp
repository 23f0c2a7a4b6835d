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
    const glm::ivec2 wanted(viewport.Width, viewport.Height);
    if (std::exchange(size, wanted) != wanted) {
        glBindFramebuffer(GL_FRAMEBUFFER, resolvedFramebuffer.Id());
        Attach(resolved, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
        Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

void SmoothTarget::Resolve(unsigned destination, const Viewport& viewport) const {
    Copy(framebuffer.Id(), resolvedFramebuffer.Id(), {0, 0, size.x, size.y});
    Copy(resolvedFramebuffer.Id(), destination, viewport);
}

}  // namespace Cinder
