#pragma once

#include <array>
#include <optional>
#include <string_view>

// An enumeration whose names or values are needed at run time has a function `MembersOf(Enum)` beside it.
namespace Cinder {

template <class Enum>
struct EnumMember {
    Enum Value;
    std::string_view Name;
};

/// Empty for a value that is no member.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& member : MembersOf(value)) {
        if (member.Value == value) return member.Name;
    }
    return {};
}

/// Every member's value, in the order of declaration.
template <class Enum>
constexpr auto ValuesOf() {
    constexpr auto members = MembersOf(Enum{});
    std::array<Enum, members.size()> values{};
    for (size_t i = 0; i < members.size(); ++i) values[i] = members[i].Value;
    return values;
}

}  // namespace Cinder
