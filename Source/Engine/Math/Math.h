#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. No function here yields NaN for finite input.
namespace Cinder {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha, each 0..1.
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// A vector no longer than this has no direction.
inline constexpr float DirectionEpsilon = 1e-5f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

struct Pose {
    Vec3 Position;
    Quat Rotation;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// The value that lies `fraction` (limited to 0..1) of the way from `from` to `to`; exactly `to` at 1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return fraction >= 1 ? to : from + (to - from) * Clamp01(fraction);
}

/// Unit length, or zero for a vector without a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Interpolates direction along the arc and length along the line.
Vec3 Slerp(Vec3 from, Vec3 to, float fraction);

/// The angle from one vector to the other, -180..180, positive where a positive turn about `axis` leads.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The same angle within 0..360.
float WrapAngle(float degrees);

/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

/// The nearest integer, halves going to the even neighbour; stays within the range of int.
int RoundToEven(double value);

Quat AngleAxis(float degrees, Vec3 axis);

/// Rolls about z, then pitches about x (positive tips forward down), then yaws about y (positive turns toward +x).
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler, each angle within 0..360.
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward axis is `forward`; the identity when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// Both take the shorter way and limit `fraction` to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float fraction);
Quat Slerp(Quat from, Quat to, float fraction);

float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Cinder
