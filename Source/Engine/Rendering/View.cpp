/*
 * Takes from a camera the matrix, frustum, eye pose and four edge rays that drawing needs.
 */
#include "Engine/Rendering/View.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder {

View::View(const Camera& camera)
    : ViewProjection(camera.ViewProjection()), Volume(ViewProjection), Eye(camera.Object().WorldPose()) {
    for (size_t i = 0; i < Corners.size(); ++i) {
        // For `i` from 0 to 3 the factors are (0, 0), (1, 0), (0, 1) and (1, 1).
        const Vec2 corner = Vec2(i % 2, i / 2) * camera.PixelSize();
        Corners[i] = camera.ScreenToWorld({corner, camera.NearPlane});
        Rays[i] = Normalized(camera.ScreenToWorld({corner, camera.FarPlane}) - Corners[i]);
    }
}

}  // namespace Cinder
