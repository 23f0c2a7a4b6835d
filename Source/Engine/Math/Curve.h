#pragma once

#include <vector>

#include "Engine/Math/Math.h"

namespace Cinder {

/// A designer's curve: passes smoothly through its keys without overshooting them, and is level beyond its ends.
class Curve {
public:
    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve({{0, 0}, {1, 1}}) {}

    /// At least one (time, value) key, in rising order of time.
    explicit Curve(std::vector<Vec2> points);

    float Evaluate(float time) const;

private:
    float SlopeAt(size_t key) const;

    std::vector<Vec2> keys;
};

}  // namespace Cinder
