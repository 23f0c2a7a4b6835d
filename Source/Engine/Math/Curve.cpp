/*
 * Evaluates a cubic Hermite curve through a list of keys. The constructor rejects an empty or
 * unsorted list, and Evaluate relies on that when it reads the end keys and divides by the time
 * between two neighbours. SlopeAt derives the tangents from the keys on each call, so nothing
 * needs refreshing.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>
#include <stdexcept>

namespace Cinder {

Curve::Curve(std::vector<Vec2> points) : keys(std::move(points)) {
    const auto notRising = [](Vec2 a, Vec2 b) { return a.x >= b.x; };
    if (keys.empty() || std::adjacent_find(keys.begin(), keys.end(), notRising) != keys.end()) {
        throw std::invalid_argument("A curve needs at least one key, and its keys in rising order of time");
    }
}

float Curve::Evaluate(float time) const {
    // Written as a negation so that a NaN time also ends here instead of running through the
    // search below.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    size_t next = 1;
    while (keys[next].x < time) ++next;
    const Vec2 a = keys[next - 1];
    const Vec2 b = keys[next];
    const float span = b.x - a.x;
    const float t = (time - a.x) / span;
    const float rest = 1 - t;
    // Hermite form with slopes at both ends. From (0, 0) to (1, 1) with slopes of 1, t = 0.25
    // gives 0.15625 + 0.09375 = 0.25, a straight line.
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) + span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t key) const {
    const auto secant = [this](size_t from) {
        const Vec2 delta = keys[from + 1] - keys[from];
        return delta.y / delta.x;
    };
    if (key == 0) return secant(0);
    if (key + 1 == keys.size()) return secant(key - 1);

    // The harmonic mean keeps every stretch between two keys monotonic.
    const float before = secant(key - 1);
    const float after = secant(key);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or beside a flat stretch the product is not
    // positive and the tangent is level, which also avoids dividing by zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace Cinder
