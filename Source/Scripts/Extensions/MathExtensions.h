#pragma once

#include <optional>

#include "Engine/Math/Math.h"

namespace Cinder {
class Camera;
class SceneObject;
}  // namespace Cinder

namespace Cinder::MathExtensions {

/// The nearest multiple of `step`; halves go away from zero.
float Round(float value, float step);

/// The next multiple of `step` toward zero.
float RoundFloor(float value, float step);
int RoundNumber(int number, int step);

bool FloatInRange(float value, float target, float maxOffcet);
float GetGeometricProgressionSum(float first, float multiplier, int count);
float GetGeometricProgressionNumber(float first, float multiplier, int number);

/// Where a zone's icon belongs on the screen: over the zone's middle, drawn toward the player as he comes near.
/// From a last position it glides there.
Vec2 CalculateIconScreenPosition(const SceneObject& player, Vec3 pointPosition, Vec3 pointGlobalScale,
                                 const Camera& camera, std::optional<Vec2> lastIconPosition = {});

/// Inside the screen widened by `margin` on every side.
bool PointInScreenBounds(Vec2 screenPosition, const Camera& camera, int margin = 0);
bool PointInScreenBounds(Vec3 screenPosition, const Camera& camera, int margin = 0);
bool WorldPointInScreenBounds(Vec3 worldPosition, const Camera& camera, int margin = 0);

}  // namespace Cinder::MathExtensions
