#pragma once

#include <memory>
#include <vector>

#include "Engine/Rendering/Gl.h"

namespace Cinder {

class ShadowMap;
struct Material;
struct Texture;
struct View;

/// Lights model parts. All the light is worked out at the vertices, once for sun and once for shade; a pixel only
/// chooses between the two.
class ModelShader {
public:
    ModelShader();

    /// A buffer for the vertices that it takes.
    static Gl::TriangleBuffer MakeBuffer();

    void BeginFrame(const View& view, const ShadowMap& shadows);
    void UsePlain() const { plain.Use(); }
    void Use(const Material& material);

private:
    const Gl::Texture& Uploaded(const std::shared_ptr<const Texture>& texture);

    Gl::Program plain;
    Gl::Program lit;
    Gl::Program unlit;
    Gl::Texture white;
    std::vector<std::pair<std::weak_ptr<const Texture>, Gl::Texture>> textures;
};

}  // namespace Cinder
