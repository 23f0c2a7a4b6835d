/*
 * Advances one 64-bit state per draw and shapes the result into integers, floats and points, so
 * the order of calls decides what each caller gets.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/AppStatic.h"

namespace Cinder {
namespace {
AppStatic<RandomStream> gameStream;
}

uint64_t RandomStream::Next() {  // SplitMix64
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span from the lowest to the highest int, 4294967295, does not fit
    // an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
    // A float holds 24 bits exactly, so the factor tops out at 1 - 2^-24 and does not round up to
    // 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) * 0x1p-24f);
}

Vec2 RandomStream::InUnitDisc() {
    // The root spreads points evenly by area: radius 0.5 encloses a quarter of the disc and gets a
    // quarter of the draws.
    const float radius = std::sqrt(Float());
    const float angle = Float(0, 2 * Pi);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

RandomStream& Random() {
    return *gameStream;
}

}  // namespace Cinder
