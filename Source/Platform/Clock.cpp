/*
 * Turns wall-clock times into ISO text and back, and reads the device's clock as local time. Both
 * formatters split a DateTime at the midnight that StartOfDay gives, and FormatDateTime drops the
 * milliseconds.
 */
#include "Platform/Clock.h"

#include <fmt/format.h>

#include <ctime>

namespace Cinder {

using namespace std::chrono;

std::string FormatDate(DateTime time) {
    const year_month_day date(StartOfDay(time));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string FormatDateTime(DateTime time) {
    const hh_mm_ss clock(time - StartOfDay(time));
    return fmt::format("{}T{:02}:{:02}:{:02}", FormatDate(time), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(const std::string& text) {
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d", &parts);
    // After a bare date nothing is left to read, so the time keeps the zeros of parts, which is
    // midnight.
    if (rest != nullptr && *rest != '\0') rest = strptime(rest, "T%H:%M:%S", &parts);
    if (rest == nullptr || *rest != '\0') return std::nullopt;

    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    // strptime takes days up to 31 in any month, so 2023-02-30 gets this far and is turned away
    // here.
    if (!date.ok()) return std::nullopt;
    return MakeDateTime(date, hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec));
}

DateTime SystemClock::Now() const {
    const auto now = floor<milliseconds>(system_clock::now());
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: at -10800, 23:30 UTC becomes
    // 20:30.
    return DateTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

}  // namespace Cinder
