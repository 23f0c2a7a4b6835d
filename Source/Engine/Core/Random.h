#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "Engine/Math/Math.h"

namespace Cinder {

/// A seeded sequence of random numbers, the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint64_t Next();

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Int(int min, int max);
    float Float(float min = 0, float max = 1);
    Vec2 InUnitDisc();

    /// A uniformly drawn element; throws std::out_of_range when there is none.
    template <class Range>
    decltype(auto) Pick(Range& range) {
        if (std::empty(range)) throw std::out_of_range("There is nothing to pick from");
        return *std::next(std::begin(range), Int(0, static_cast<int>(std::size(range))));
    }

private:
    uint64_t state;
};

/// The one source of the game's decisions. What is only for show, and may be skipped when nothing is drawn, keeps a
/// stream of its own, so that a game is the same with and without a window.
RandomStream& Random();

}  // namespace Cinder
