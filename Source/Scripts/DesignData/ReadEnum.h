#pragma once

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

}  // namespace Cinder
