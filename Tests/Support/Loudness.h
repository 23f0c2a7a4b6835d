#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace Cinder {

inline float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest step from one sample to the next; a click is a large one.
inline float LargestStepOf(std::span<const float> samples) {
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

}  // namespace Cinder
