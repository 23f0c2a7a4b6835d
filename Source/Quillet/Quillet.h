#pragma once

#include <string_view>

/// The publisher's layer: its own settings, the local notifications and the play-time events.
namespace Cinder::Quillet {

inline constexpr std::string_view Version = "1.5.0";

/// As the time of the notifications, in any letter case, it schedules none.
inline constexpr std::string_view SkipTag = "skip";

}  // namespace Cinder::Quillet
