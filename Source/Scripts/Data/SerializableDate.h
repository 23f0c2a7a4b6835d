#pragma once

#include <compare>
#include <optional>
#include <string>

#include "Platform/Clock.h"
#include "Tornel/Patterns/MemberList.h"

namespace Cinder {

/// A calendar date and time of day in the form in which it is stored. The default, all zeros, is no date.
struct SerializableDate {
    int Second = 0;
    int Minute = 0;
    int Hour = 0;
    int Day = 0;
    int Month = 0;
    int Year = 0;

    static SerializableDate FromDateTime(DateTime time);

    /// The date under a key of the preference store; one that is unreadable or no calendar date counts as absent.
    static std::optional<SerializableDate> Load(const std::string& key);

    /// Storing none deletes the key.
    static void Store(const std::string& key, const std::optional<SerializableDate>& date);

    bool IsValid() const;

    /// Throws std::out_of_range for what is no calendar date, and so does comparing one.
    DateTime ToDateTime() const;

    /// The start of its day.
    SerializableDate YMD() const { return {.Day = Day, .Month = Month, .Year = Year}; }

    /// A rough count with months of 30 days and years of 365, which wraps around in 32 bits.
    int AllSeconds() const;
    std::string ToString() const;

    bool operator==(const SerializableDate& other) const { return ToDateTime() == other.ToDateTime(); }
    auto operator<=>(const SerializableDate& other) const { return ToDateTime() <=> other.ToDateTime(); }

    /// Counts back from the start of its day.
    SerializableDate operator-(std::chrono::milliseconds span) const { return FromDateTime(YMD().ToDateTime() - span); }

    template <class Visitor>
    void ListMembers(Visitor& member) {
        member(Tornel::Property{"Second"}, Second);
        member(Tornel::Property{"Minute"}, Minute);
        member(Tornel::Property{"Hour"}, Hour);
        member(Tornel::Property{"Day"}, Day);
        member(Tornel::Property{"Month"}, Month);
        member(Tornel::Property{"Year"}, Year);
    }
};

}  // namespace Cinder
