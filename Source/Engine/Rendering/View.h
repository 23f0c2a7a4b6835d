#pragma once

#include <array>

#include "Engine/Rendering/Frustum.h"

namespace Cinder {

class Camera;

/// What the passes of one frame need to know of the camera.
struct View {
    explicit View(const Camera& camera);

    Mat4 ViewProjection;
    Frustum Volume;
    Pose Eye;

    /// The edges of the view: where each begins, and its direction.
    std::array<Vec3, 4> Corners;
    std::array<Vec3, 4> Rays;

    float DepthOf(Vec3 point) const { return glm::dot(point - Eye.Position, Eye.Rotation * Axis::Forward); }
};

}  // namespace Cinder
