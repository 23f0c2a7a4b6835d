#include "Engine/Rendering/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_transform.hpp>

namespace Cinder {
namespace {

constexpr int mapSize = 1024;
constexpr int textureUnit = 1;

/// A surface is looked up this many texels off itself, which keeps it from shading itself.
constexpr float liftInTexels = 1.3f;

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;
void main() { gl_Position = viewProjection * vec4(position, 1.0); }
)";

}  // namespace

ShadowMap::ShadowMap() : sun(mapSize), depthOnly(vertexShader, "void main() {}") {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, mapSize, mapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
    glViewport(0, 0, mapSize, mapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    depthOnly.Use();
    depthOnly.Set("viewProjection", sun.ViewProjection());
}

void ShadowMap::Offer(const Gl::Program& program) const {
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    program.Set("shadowMap", textureUnit);
    program.Set("toShadowMap", clipToTexture * sun.ViewProjection());
    program.Set("shadowLift", liftInTexels * sun.TexelSize());
}

}  // namespace Cinder
