#pragma once

#include "Engine/Math/Bounds.h"

namespace Cinder {

/// A point of the ground plan is a Vec2 whose y is the world's z.
inline Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

inline Vec2 PlanOf(Vec3 point) {
    return {point.x, point.z};
}

/// A rectangle of the ground plan.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect About(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Center() const { return (Min + Max) * 0.5f; }
    Vec2 Size() const { return Max - Min; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }

    bool Contains(Vec2 point) const {
        return glm::all(glm::lessThanEqual(Min, point)) && glm::all(glm::lessThanEqual(point, Max));
    }

    /// Touching does not count.
    bool Overlaps(const Rect& other) const {
        return glm::all(glm::lessThan(Min, other.Max)) && glm::all(glm::lessThan(other.Min, Max));
    }

    Bounds Raised(float bottom, float top) const {
        return Bounds::FromCorners(OnGround(Min, bottom), OnGround(Max, top));
    }
};

}  // namespace Cinder
