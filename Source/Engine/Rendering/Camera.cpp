/*
 * Converts between world and canvas positions, builds the view-projection matrix and keeps each
 * scene's list of enabled cameras, the first of which is the main one. Both conversions and the
 * matrix take their extent from HalfSpan, so a change to the field of view or the projection
 * belongs there.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "Engine/Scene/Scene.h"

namespace Cinder {
namespace {

/// Points nearer than this, or behind the camera, are projected as if they lay at this depth.
constexpr float shallowestDepth = 0.01f;

struct LiveCameras : SceneModule {
    std::vector<Camera*> List;
};

std::vector<Camera*>& Cameras() {
    return Scene::Current().Module<LiveCameras>().List;
}

}  // namespace

Camera& Camera::Main() {
    Camera* camera = FindMain();
    if (camera == nullptr) camera = Scene::Current().Find<Camera>();
    if (camera == nullptr) throw NullReferenceError("The scene has no camera");
    return *camera;
}

Camera* Camera::FindMain() {
    return Cameras().empty() ? nullptr : Cameras().front();
}

Vec2 Camera::PixelSize() const {
    return Scene::Current().CanvasSize;
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Position());
    const Vec2 fromCenter = Vec2(local) / HalfSpan(local.z);
    return {(fromCenter + 1.0f) * 0.5f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    // Undoes WorldToScreen step by step. Both pass the same z to HalfSpan, so a point nearer than
    // the shallowest depth still comes back to its place.
    const Vec2 fromCenter = Vec2(screenPoint) / PixelSize() * 2.0f - 1.0f;
    return Position() + Object().Rotation() * Vec3(fromCenter * HalfSpan(screenPoint.z), screenPoint.z);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfSpan(NearPlane);
    const Mat4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearPlane, FarPlane);
    // Moves the world to the camera first, then turns it by the inverse rotation. The object's
    // scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Position());
}

void Camera::OnEnable() {
    // Order matters, as the front entry is the main camera: one that is disabled and enabled again
    // goes to the back.
    Cameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

Vec2 Camera::HalfSpan(float depth) const {
    const float slope = std::tan(std::clamp(FieldOfView, 1.0f, 179.0f) * 0.5f * DegreesToRadians);
    const float height = Orthographic ? OrthographicSize : slope * std::max(depth, shallowestDepth);
    // Kept above zero because WorldToScreen divides by it. At 60 degrees and depth 10 the half
    // height is about 5.77, and the half width that times the aspect.
    return Vec2(Aspect(), 1) * std::max(height, DirectionEpsilon);
}

}  // namespace Cinder
