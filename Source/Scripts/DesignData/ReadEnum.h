#pragma once

#include <algorithm>
#include <string>

#include "Engine/Core/Asset.h"
#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder {

/// The member of an enumeration that an asset names.
template <class Enum>
Enum ReadEnum(const AssetValue& value) {
    const auto name = value.As<std::string>();
    std::string names;
    for (const auto& member : MembersOf(Enum{})) {
        if (member.Name == name) return member.Value;
        names.append(names.empty() ? "" : ", ").append(member.Name);
    }
    value.Fail("one of " + names);
}

/// Refuses a list unless each of the wanted values is named by the member `key` of exactly one entry.
template <class Enum, size_t Count>
void ExpectEachOnce(const AssetValue& list, std::string_view key, const std::array<Enum, Count>& wanted) {
    const std::vector<AssetValue> entries = list.Items();
    for (const Enum value : wanted) {
        const auto names = [&](const AssetValue& entry) { return ReadEnum<Enum>(entry[key]) == value; };
        if (std::ranges::count_if(entries, names) != 1) list.Fail("one entry for " + std::string(NameOf(value)));
    }
}

}  // namespace Cinder
