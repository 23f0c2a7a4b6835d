/*
 * Turns second counts into padded clock text and reads the device clock for callers that ask for
 * network time.
 */
#include "Scripts/Extensions/TimingExtensions.h"

#include <fmt/core.h>

#include "Engine/Math/Math.h"
#include "Platform/Platform.h"

namespace Cinder::TimingExtensions {

std::string SecsToMins(int seconds, bool withHours) {
    const int minutes = seconds / 60;
    if (withHours) return fmt::format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

std::string SecsToMins(float seconds, bool withHours) {
    // The fraction is dropped before the conversion, so 59.9 shows as 00:59 and not as 01:00.
    return SecsToMins(RoundToEven(std::trunc(seconds)), withHours);
}

bool TryGetNetworkTime(DateTime& dateTime) {
    dateTime = Platform::Now();
    return true;
}

DateTime NetworkTime() {
    DateTime now;
    TryGetNetworkTime(now);
    return now;
}

}  // namespace Cinder::TimingExtensions
