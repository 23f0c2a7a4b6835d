#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Cinder {

/// A date and time as the device's wall clock shows it, in no particular zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// `MakeDateTime(2024y / 3 / 15, 20h + 30min)`.
constexpr DateTime MakeDateTime(std::chrono::year_month_day date, std::chrono::milliseconds timeOfDay = {}) {
    return std::chrono::local_days(date) + timeOfDay;
}

inline constexpr DateTime EarliestDate = MakeDateTime(std::chrono::year(1) / 1 / 1);

/// The midnight that began this day.
constexpr std::chrono::local_days StartOfDay(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// ISO 8601, whatever the device's language: "2024-03-15" and "2024-03-15T20:30:00".
std::string FormatDate(DateTime time);
std::string FormatDateTime(DateTime time);

/// Reads either form; none for any other text.
std::optional<DateTime> ParseDateTime(const std::string& text);

/// The one source of the date and time. It may jump either way, as its owner can set it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;

    /// Hears of every frame's real duration, paused ones too.
    virtual void OnFrame(float /*realSeconds*/) {}
};

/// The device's own clock.
class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

/// Starts where it is set and runs with the frames, however fast those go.
class FrameClock final : public Clock {
public:
    explicit FrameClock(DateTime start) : base(start) {}

    DateTime Now() const override { return base + std::chrono::round<std::chrono::milliseconds>(elapsed); }
    void OnFrame(float realSeconds) override { elapsed += std::chrono::duration<double>(realSeconds); }

    void Set(DateTime time) {
        base = time;
        elapsed = {};
    }

    void Advance(std::chrono::milliseconds span) { base += span; }

private:
    DateTime base;
    std::chrono::duration<double> elapsed{};
};

}  // namespace Cinder
