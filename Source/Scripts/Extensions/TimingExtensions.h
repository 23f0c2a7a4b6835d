#pragma once

#include <string>

#include "Platform/Clock.h"

namespace Cinder::TimingExtensions {

/// "62:05", or "01:02:05" with hours. Short enough not to allocate.
std::string SecsToMins(int seconds, bool withHours);
std::string SecsToMins(float seconds, bool withHours);

/// The device's local time; no network is asked, so it always succeeds.
bool TryGetNetworkTime(DateTime& dateTime);

/// The same, for callers with no use for the answer.
DateTime NetworkTime();

}  // namespace Cinder::TimingExtensions
