/*
 * Describes a cast, a ray at zero radius and a swept sphere above it, and declares the search for
 * its nearest hit.
 */
#pragma once

#include "Engine/Physics/Physics.h"

namespace Cinder {

class ColliderIndex;

struct Cast {
    Vec3 Origin;
    Vec3 Direction;  ///< Of unit length, or zero.
    float Length = 0;
    float Radius = 0;
    uint32_t Mask = Physics::AllLayers;
    bool SceneryOnly = false;
};

std::optional<CastHit> NearestHit(const ColliderIndex& colliders, const Cast& cast);

}  // namespace Cinder
