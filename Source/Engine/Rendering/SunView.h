#pragma once

#include "Engine/Rendering/Frustum.h"

namespace Cinder {

struct View;

/// The sun's orthographic view of what the camera sees. It grows in steps and moves by whole texels of the shadow
/// map, so that the edges of shadows stand still while the camera moves.
class SunView {
public:
    explicit SunView(int mapSize) : texels(static_cast<float>(mapSize)) {}

    void Fit(const View& view);

    const Mat4& ViewProjection() const { return viewProjection; }
    const Frustum& Volume() const { return volume; }

    /// In world units, along its longer side.
    float TexelSize() const { return std::max(size.x, size.y) / texels; }

private:
    float texels;
    Vec2 size{0};
    Mat4 viewProjection{1};
    Frustum volume;
};

}  // namespace Cinder
