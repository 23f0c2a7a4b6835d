/*
 * Works out vectors, world placement, screen directions and name searches for scene objects. The
 * placement functions climb the parent chain by recursion and stop at an object without a parent,
 * while the name search runs down through the children. Nothing is cached, so these walks are
 * repeated on every call.
 */
#include "Scripts/Extensions/TransformExtensions.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Scripts/Extensions/InterpolationExtensions.h"

namespace Cinder::TransformExtensions {

Vec3 LerpByStep(Vec3 vector, Vec3 target, float step) {
    for (int axis = 0; axis < 3; ++axis) {
        vector[axis] = InterpolationExtensions::LerpByStep(vector[axis], target[axis], step);
    }
    return vector;
}

Vec3 Clamp(Vec3 vector, float min, float max) {
    return glm::clamp(vector, min, max);
}

Vec3 Clamp(Vec3 vector, Vec3 min, Vec3 max) {
    return glm::clamp(vector, min, max);
}

Vec3 Abs(Vec3 vector) {
    return glm::abs(vector);
}

Vec3 GetGlobalPosition(const SceneObject& transform) {
    const SceneObject* parent = transform.Parent();
    if (parent == nullptr) return transform.LocalPosition();
    return GetGlobalPosition(*parent) + parent->LocalRotation() * transform.LocalPosition();
}

Quat GetGlobalRotation(const SceneObject& transform) {
    const SceneObject* parent = transform.Parent();
    return parent == nullptr ? transform.LocalRotation() : transform.LocalRotation() * GetGlobalRotation(*parent);
}

Vec3 GetGlobalScale(const SceneObject& transform) {
    const Vec3 own = Abs(transform.Rotation() * transform.LocalScale());
    return transform.Parent() == nullptr ? own : own * GetGlobalScale(*transform.Parent());
}

Quat GetScreenRotationFromGlobalDirection(Vec3 playerPosition, Vec3 targetPosition, const Camera& camera) {
    // One unit towards the target is enough for the direction, and keeps the projected point near
    // the player however far the target is. The two positions must differ, or there is no
    // direction to normalize.
    const Vec3 ahead = playerPosition + Normalized(targetPosition - playerPosition);
    const Vec2 onScreen = Normalized(Vec2(camera.WorldToScreen(ahead) - camera.WorldToScreen(playerPosition)));
    return LookRotation(Axis::Forward, Vec3(onScreen, 0));
}

float GetMagnitudeFromRotation(float angle, const Camera& camera) {
    const float radians = angle * DegreesToRadians;
    // Angle 0 gives half the height and 90 half the width: on 1920 by 1080 pixels, 540 and 960.
    return glm::length(Vec2(std::sin(radians), std::cos(radians)) * camera.PixelSize() / 2.0f);
}

std::vector<SceneObject*> FindObjectsWithNameInChildren(SceneObject& parent, std::string_view name) {
    std::vector<SceneObject*> found;
    // The parent itself is tested before its children, so matches come in depth-first order.
    if (parent.Name == name) found.push_back(&parent);
    for (const auto& child : parent.Children()) {
        std::ranges::copy(FindObjectsWithNameInChildren(*child, name), std::back_inserter(found));
    }
    return found;
}

}  // namespace Cinder::TransformExtensions
