/*
 * Implements the vector, angle and quaternion arithmetic declared in the header. Directions pass
 * through Normalized, which turns vectors too short to have one into exactly zero, so callers can
 * test for that by comparison and choose a fallback. Angles come from atan2 and are folded by
 * WrapAngle where a fixed range is needed. Interpolations return their target itself once the
 * fraction reaches 1, so repeated steps end exactly there.
 */
#include "Engine/Math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cinder {
namespace {

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > DirectionEpsilon ? vector / length : Vector(0);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // The reference must not be nearly parallel to the input, or the difference below would be too
    // short to normalize.
    const Vec3 reference = std::abs(unit.y) < 0.99f ? Axis::Up : Axis::Right;
    return glm::normalize(reference - unit * glm::dot(reference, unit));
}

float UnsignedAngle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 and needs neither unit vectors nor
    // a clamp.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadiansToDegrees;
}

}  // namespace

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 Slerp(Vec3 from, Vec3 to, float fraction) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (fraction >= 1 || start == Vec3(0) || end == Vec3(0)) return Lerp(from, to, fraction);

    Vec3 axis = Normalized(glm::cross(start, end));
    // Parallel or opposite vectors have no cross product to turn about. For opposite ones any
    // perpendicular axis gives a valid half turn.
    if (axis == Vec3(0)) axis = AnyPerpendicular(start);
    const float length = Lerp(glm::length(from), glm::length(to), fraction);
    return AngleAxis(UnsignedAngle(start, end) * Clamp01(fraction), axis) * start * length;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    if (glm::length(from) * glm::length(to) < 1e-15f) return 0;
    const float angle = UnsignedAngle(from, to);
    return glm::dot(glm::cross(from, to), axis) < 0 ? -angle : angle;
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding can land on 360 itself: a tiny negative angle plus 360 is 360 in a float, and is
    // returned as 0.
    return wrapped < 0 || wrapped >= 360 ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float delta = WrapAngle(to - from);
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. A half turn comes out as +180.
    return delta > 180 ? delta - 360 : delta;
}

int RoundToEven(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped before the cast, since converting a double beyond the range of int is undefined.
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    // The columns are the turned x, y and z axes. Pitch is read from the height of the forward
    // axis, yaw from its level part, and roll from the heights of the other two.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {  // Looking straight up or down, yaw and roll are one turn.
        // Roll stays 0 and yaw takes the whole turn, read from the x axis because the forward axis
        // has no level part left.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * RadiansToDegrees;
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Happens when `up` is zero or runs along `forward`; some sideways axis is then picked so that
    // the matrix remains a rotation.
    if (x == Vec3(0)) x = glm::cross(AnyPerpendicular(z), z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Lerp(const Quat& from, const Quat& to, float fraction) {
    if (fraction >= 1) return to;
    const float weight = Clamp01(fraction);
    // A quaternion and its negative are the same rotation. Flipping the sign when the dot product
    // is negative makes the blend take the shorter way.
    return glm::normalize(from * (1 - weight) + (glm::dot(from, to) < 0 ? -to : to) * weight);
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return fraction >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // The absolute value treats q and -q alike, which keeps the result within 0..180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and a limit of 30 the fraction is 1/3. The test for 0 prevents a
    // division by zero when the limit is negative.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Cinder
