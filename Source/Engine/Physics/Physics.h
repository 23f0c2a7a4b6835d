#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Math/Math.h"

namespace Cinder {

class Collider;

struct CastHit {
    Cinder::Collider* Collider = nullptr;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< How far the cast got.
};

/// Each cast gives its nearest hit on the layers of the mask. It ignores triggers and any collider that contains its
/// starting point. A direction need not be of unit length; a cast without one hits nothing.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};
inline constexpr uint32_t AllLayers = ~uint32_t{0};

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float length, uint32_t mask = AllLayers);
std::optional<CastHit> CastLine(Vec3 from, Vec3 to, uint32_t mask = AllLayers);
std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float length, uint32_t mask = AllLayers);

}  // namespace Physics
}  // namespace Cinder
