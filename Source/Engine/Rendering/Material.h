#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Bitmap.h"

namespace Cinder {

/// A repeating picture for materials; (0, 0) is its bottom left corner.
struct Texture {
    /// Called when the texture is first drawn, so never without a window.
    std::function<Bitmap()> Paint;
};

enum class Blending { Opaque, Transparent, Additive };

/// How a model part departs from plain sunlit vertex colours. A part with a material takes a draw call of its own.
/// The part owns it; whatever changes it from outside keeps a Ref.
struct Material final : Tracked {
    /// Multiplies the vertex colours and the texture.
    Cinder::Color Color{1};
    std::shared_ptr<const Cinder::Texture> Texture;

    /// The texture is read at the mesh's coordinates times the scale, plus the offset.
    Vec2 TextureScale{1};
    Vec2 TextureOffset{0};

    /// Shows its colours as they are, in sun and shade alike.
    bool Unlit = false;
    Cinder::Blending Blending = Blending::Opaque;
};

}  // namespace Cinder
