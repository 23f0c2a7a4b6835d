/*
 * Holds the arithmetic for rounding, geometric progressions and screen positions. The float
 * roundings work on the magnitude and restore the sign, so they treat both sides of zero alike.
 * The screen tests all end in the Vec2 overload.
 */
#include "Scripts/Extensions/MathExtensions.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"

namespace Cinder::MathExtensions {
namespace {

constexpr float lowestIcon = 1;
constexpr float highestIcon = 5;
constexpr float iconGlideRate = 3;

float WithSignOf(float value, float magnitude) {
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace

float Round(float value, float step) {
    const float magnitude = std::abs(value);
    const float rest = std::fmod(magnitude, step);
    // With step 5, 7.5 leaves a rest of 2.5, which is not below half, so it goes up to 10; -7.5
    // gives -10.
    return WithSignOf(value, rest < step / 2 ? magnitude - rest : magnitude + (step - rest));
}

float RoundFloor(float value, float step) {
    const float magnitude = std::abs(value);
    return WithSignOf(value, magnitude - std::fmod(magnitude, step));
}

int RoundNumber(int number, int step) {
    // Integer division drops the rest, so the step must not be 0.
    return number / step * step;
}

bool FloatInRange(float value, float target, float maxOffcet) {
    return std::abs(value - target) <= maxOffcet;
}

float GetGeometricProgressionSum(float first, float multiplier, int count) {
    const auto terms = static_cast<float>(count);
    // The closed formula would divide by zero at multiplier 1. For 2, 3 and 3 terms it gives 2 *
    // 26 / 2 = 26, which is 2 + 6 + 18.
    return multiplier == 1 ? first * terms : first * (std::pow(multiplier, terms) - 1) / (multiplier - 1);
}

float GetGeometricProgressionNumber(float first, float multiplier, int number) {
    return number == 0 ? 0 : first * std::pow(multiplier, static_cast<float>(number) - 1);
}

Vec2 CalculateIconScreenPosition(const SceneObject& player, Vec3 pointPosition, Vec3 pointGlobalScale,
                                 const Camera& camera, std::optional<Vec2> lastIconPosition) {
    const Vec3 toPlayer = player.Position() - pointPosition;
    // The zero in y keeps the shift toward the player horizontal.
    const Vec3 halfExtents = glm::abs(pointGlobalScale / 2.0f) * Vec3(1, 0, 1);
    const Vec3 withinZone = glm::clamp(toPlayer, -halfExtents, halfExtents);

    const float squaredDistance = glm::dot(toPlayer, toPlayer);
    // The pull weakens with distance: 10 units away from a zone reaching 5 units that way, it is
    // 25 / 100, so the icon moves 1.25. Inside the zone at the same height it is 1, and the icon
    // sits over the player. The check avoids dividing by zero.
    const float pull = squaredDistance > 0 ? Clamp01(glm::dot(withinZone, withinZone) / squaredDistance) : 0;
    Vec3 point = pointPosition + withinZone * pull;
    point.y = std::clamp(point.y, lowestIcon, highestIcon);

    const Vec2 onScreen(camera.WorldToScreen(point));
    // The share covered depends on frame time: 0.02 seconds moves the icon 6% of the way.
    return lastIconPosition ? Lerp(*lastIconPosition, onScreen, iconGlideRate * Time::Delta()) : onScreen;
}

bool PointInScreenBounds(Vec2 screenPosition, const Camera& camera, int margin) {
    const Vec2 border(static_cast<float>(margin));
    return glm::all(glm::greaterThanEqual(screenPosition, -border)) &&
           glm::all(glm::lessThanEqual(screenPosition, camera.PixelSize() + border));
}

bool PointInScreenBounds(Vec3 screenPosition, const Camera& camera, int margin) {
    // Only x and y count; the depth is dropped.
    return PointInScreenBounds(Vec2(screenPosition), camera, margin);
}

bool WorldPointInScreenBounds(Vec3 worldPosition, const Camera& camera, int margin) {
    return PointInScreenBounds(camera.WorldToScreen(worldPosition), camera, margin);
}

}  // namespace Cinder::MathExtensions
