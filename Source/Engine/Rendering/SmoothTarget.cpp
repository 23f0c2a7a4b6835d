#include "Engine/Rendering/SmoothTarget.h"

#include <GLES3/gl3.h>

namespace Cinder {
namespace {

/// One triangle that covers the viewport, made from the vertex numbers alone.
constexpr std::string_view vertexShader = R"(
out vec2 point;
void main() {
    point = vec2(float((gl_VertexID & 1) << 1), float(gl_VertexID & 2));
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Reads the four points between a pixel and its diagonal neighbours, each the mean of four pixels. Where their
/// brightness spans little, the pixel stays as it is. Elsewhere the brightness falls across an edge, and the pixel
/// becomes the mean of reads along that edge: two near ones, or four reaching further where those four stay within
/// the brightness seen around, which keeps thin lines from being blurred away.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 point;
out vec4 result;

float Brightness(vec3 colour) { return dot(colour, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec3 middle = texture(picture, point).rgb;
    float upLeft = Brightness(texture(picture, point + vec2(-0.5, 0.5) * texel).rgb);
    float upRight = Brightness(texture(picture, point + vec2(0.5, 0.5) * texel).rgb);
    float downLeft = Brightness(texture(picture, point + vec2(-0.5, -0.5) * texel).rgb);
    float downRight = Brightness(texture(picture, point + vec2(0.5, -0.5) * texel).rgb);
    float own = Brightness(middle);
    float darkest = min(own, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(own, max(max(upLeft, upRight), max(downLeft, downRight)));
    if (brightest - darkest < max(0.012, brightest * 0.03)) {
        result = vec4(middle, 1.0);
        return;
    }

    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upLeft + downLeft) - (upRight + downRight));
    float shorter = min(abs(along.x), abs(along.y)) + max((upLeft + upRight + downLeft + downRight) * 0.03, 0.008);
    along = clamp(along / shorter, vec2(-8.0), vec2(8.0)) * texel;
    vec3 near = 0.5 * (texture(picture, point - along / 6.0).rgb + texture(picture, point + along / 6.0).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(picture, point - along * 0.5).rgb + texture(picture, point + along * 0.5).rgb);
    float farBrightness = Brightness(far);
    result = vec4(farBrightness < darkest || farBrightness > brightest ? near : far, 1.0);
}
)";

}  // namespace

SmoothTarget::SmoothTarget() : smoothing(vertexShader, fragmentShader) {
    smoothing.Use();
    smoothing.Set("picture", 0);
}

void SmoothTarget::Begin(const Viewport& viewport) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &destination);
    const glm::ivec2 wanted(viewport.Width, viewport.Height);
    if (std::exchange(size, wanted) == wanted) return;

    // A texture's storage is fixed once given, so a new size takes a new one.
    picture = Gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void SmoothTarget::BindCleared(Color background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SmoothTarget::Finish() const {
    // The depth is not needed any more, and a driver that keeps tiles need not write it back.
    const GLenum spent = GL_DEPTH_ATTACHMENT;
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &spent);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void SmoothTarget::Show(const Viewport& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    if (viewport.X != 0 || viewport.Y != 0) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    smoothing.Use();
    smoothing.Set("texel", Vec2(1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.Id());
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Cinder
