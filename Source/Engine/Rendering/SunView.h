#pragma once

#include "Engine/Rendering/Frustum.h"

namespace Cinder {

struct View;

/// A rectangle of the grid of shadow texels that lies on the ground; `Max` is outside it.
struct TexelArea {
    glm::ivec2 Min{0};
    glm::ivec2 Max{0};

    glm::ivec2 Size() const { return Max - Min; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    TexelArea Within(const TexelArea& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const TexelArea&) const = default;
};

/// The sun's view of what the camera sees. It slides each point down its sunbeam to the ground and takes its height
/// for its depth. So the texels are fixed in the world and shadows never shimmer; and as the shadow of an edge along
/// any axis follows a row, a column or a diagonal of them, few are jagged.
class SunView {
public:
    static constexpr int MapSize = 1024;

    /// Moves the window when the view is about to leave it. Texels grow only for a view too large for the map.
    void Fit(const View& view);

    /// What the shadow map holds, from its bottom left corner.
    const TexelArea& Window() const { return window; }
    Vec2 TexelSize() const;

    /// From the world to the clip space of the whole map.
    Mat4 ViewProjection() const { return ProjectionOf({window.Min, window.Min + MapSize}); }

    /// Holds whatever casts a shadow on the area.
    Frustum VolumeOf(const TexelArea& area) const { return Frustum(ProjectionOf(area)); }
    TexelArea ShadowOf(const Bounds& box) const;

private:
    Mat4 ProjectionOf(const TexelArea& area) const;
    TexelArea AreaBetween(Vec2 low, Vec2 high) const;

    int coarseness = 0;
    TexelArea window;
};

}  // namespace Cinder
