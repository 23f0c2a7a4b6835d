#pragma once

#include <string>
#include <string_view>

#include "Platform/Clock.h"
#include "Platform/PreferenceStore.h"
#include "Platform/Services/ServiceSet.h"

/// How the game reaches the device that it runs on. Every function throws std::logic_error without an Application.
namespace Cinder::Platform {

inline constexpr std::string_view ProductName = "Cinder Town";
inline constexpr std::string_view ApplicationIdentifier = "org.cindertown.game";

PreferenceStore& Preferences();

/// The local date and time.
DateTime Now();

/// The device's language as a lower-case ISO 639 code without a region: "en", "ru", "pt", "tr", "fil", "id", "vi",
/// "th".
const std::string& DeviceLanguage();

/// Such as `Services().Analytics->LogEvent("In_Building")`; the interfaces are in Platform/Services.
const ServiceSet& Services();

/// Opens an https address in the device's browser, and ignores any other.
void OpenAddress(const std::string& address);

enum class SleepTimeout { SystemSetting, Never };

void SetSleepTimeout(SleepTimeout timeout);

/// The game shows no more frames a second than this.
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Cinder::Platform
