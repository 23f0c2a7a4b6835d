/*
 * Converts between the clock's DateTime and a date held as six integers, and keeps such dates as
 * JSON text in the preference store. IsValid guards the way back: Load turns an invalid date into
 * none, while ToDateTime throws.
 */
#include "Scripts/Data/SerializableDate.h"

#include <cstdint>
#include <stdexcept>

#include "Platform/Platform.h"
#include "Tornel/Data/RecordJson.h"

namespace Cinder {
namespace {

using namespace std::chrono;

constexpr bool Within(int value, int min, int max) {
    return value >= min && value <= max;
}

year_month_day CalendarDay(const SerializableDate& date) {
    return year(date.Year) / date.Month / date.Day;
}

}  // namespace

SerializableDate SerializableDate::FromDateTime(DateTime time) {
    const year_month_day date(StartOfDay(time));
    const hh_mm_ss clock(time - StartOfDay(time));
    // Any part below a second is dropped here.
    return {.Second = static_cast<int>(clock.seconds().count()),
            .Minute = static_cast<int>(clock.minutes().count()),
            .Hour = static_cast<int>(clock.hours().count()),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Year = static_cast<int>(date.year())};
}

std::optional<SerializableDate> SerializableDate::Load(const std::string& key) {
    // Starts as all zeros, which IsValid rejects, so unreadable text ends in the same empty result
    // as a bad date.
    SerializableDate date;
    if (const auto stored = Tornel::JsonNode::ParseObject(Platform::Preferences().GetString(key))) {
        Tornel::RecordReader::FromJson(*stored, date);
    }
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

void SerializableDate::Store(const std::string& key, const std::optional<SerializableDate>& date) {
    if (date) {
        Platform::Preferences().SetString(key, Tornel::RecordWriter::ToJson(*date));
    } else {
        Platform::Preferences().DeleteKey(key);
    }
}

bool SerializableDate::IsValid() const {
    // The ranges come first because the chrono month and day types need not preserve numbers above
    // 255. The final ok() then rejects days that a month lacks, such as 31 April.
    return Within(Second, 0, 59) && Within(Minute, 0, 59) && Within(Hour, 0, 23) && Within(Day, 1, 31) &&
           Within(Month, 1, 12) && Within(Year, 1, 9999) && CalendarDay(*this).ok();
}

DateTime SerializableDate::ToDateTime() const {
    if (!IsValid()) throw std::out_of_range(ToString() + " is no calendar date");
    return MakeDateTime(CalendarDay(*this), hours(Hour) + minutes(Minute) + seconds(Second));
}

int SerializableDate::AllSeconds() const {
    // The sum runs in 64 bits and is cut to int only at the end: the year 2024 alone gives
    // 63828864000, far above the int limit.
    constexpr int64_t day = 86400;
    return static_cast<int>(Second + Minute * int64_t{60} + Hour * int64_t{3600} + Day * day + Month * (30 * day) +
                            Year * (365 * day));
}

std::string SerializableDate::ToString() const {
    return fmt::format("{0}.{1}.{2}.{3}.{4}.{5}", Second, Minute, Hour, Day, Month, Year);
}

}  // namespace Cinder
