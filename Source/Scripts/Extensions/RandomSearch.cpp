/*
 * Tries up to 31 random level offsets from the origin and returns the first navigation hit, so
 * even a hopeless search ends.
 */
#include "Scripts/Extensions/RandomSearch.h"

#include "Engine/Navigation/Navigation.h"

namespace Cinder {

Vec3 FindWalkablePointAround(Vec3 origin, float searchDistance) {
    constexpr int tries = 31;
    constexpr float scatter = 1.4f;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const Vec3 offset{Random().InUnitDisc().x, 0, Random().InUnitDisc().y};
        if (const auto point = Navigation::Sample(origin + scatter * offset, searchDistance)) return *point;
    }
    return origin;
}

}  // namespace Cinder
