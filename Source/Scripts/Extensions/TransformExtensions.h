#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Cinder {
class Camera;
}

namespace Cinder::TransformExtensions {

// Each keeps the named axes and zeroes the others.
// clang-format off
inline Vec3 XZ(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 XY(Vec3 v) { return {v.x, v.y, 0}; }
inline Vec3 YZ(Vec3 v) { return {0, v.y, v.z}; }
inline Vec3 X(Vec3 v) { return {v.x, 0, 0}; }
inline Vec3 Y(Vec3 v) { return {0, v.y, 0}; }
inline Vec3 Z(Vec3 v) { return {0, 0, v.z}; }
// clang-format on

// Axis by axis.
Vec3 LerpByStep(Vec3 vector, Vec3 target, float step);
Vec3 Clamp(Vec3 vector, float min, float max);
Vec3 Clamp(Vec3 vector, Vec3 min, Vec3 max);
Vec3 Abs(Vec3 vector);

/// Adds up the local positions, each turned by its parent's own rotation alone. That is the world position only while
/// no ancestor is scaled and none above the parent is turned.
Vec3 GetGlobalPosition(const SceneObject& transform);
Quat GetGlobalRotation(const SceneObject& transform);
Vec3 GetGlobalScale(const SceneObject& transform);

/// The turn in the screen's plane whose up axis points from the player to the target as the camera sees them.
Quat GetScreenRotationFromGlobalDirection(Vec3 playerPosition, Vec3 targetPosition, const Camera& camera);

/// From the middle of the screen to the ellipse inscribed in it, `angle` degrees from straight up.
float GetMagnitudeFromRotation(float angle, const Camera& camera);

/// The first of the nearest in a range of Refs or pointers to components; null when none is within 10000.
template <class Range>
auto* GetNearestObject(Range&& objects, Vec3 position) {
    decltype(&**std::begin(objects)) nearest = nullptr;
    float best = 10000;
    for (const auto& object : objects) {
        const float distance = glm::distance(object->Position(), position);
        if (distance < best) {
            best = distance;
            nearest = &*object;
        }
    }
    return nearest;
}

/// The first T of the parent and of each of its descendants, depth first, inactive ones included.
template <class T>
std::vector<T*> FindObjectsOfTypeInChildren(const SceneObject& parent) {
    std::vector<T*> found = parent.FindAllBelow<T>(Search::IncludeInactive);
    std::erase_if(found, [](T* component) { return component->Object().template Find<T>() != component; });
    return found;
}

std::vector<SceneObject*> FindObjectsWithNameInChildren(SceneObject& parent, std::string_view name);

}  // namespace Cinder::TransformExtensions
