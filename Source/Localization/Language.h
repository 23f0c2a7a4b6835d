#pragma once

#include <string_view>

#include "Tornel/Patterns/EnumMembers.h"

namespace Cinder {

/// The device languages that the game tells apart.
enum class Language { English, Russian, Portuguese, Turkish, Indonesian, Vietnamese, Thai, Unknown };

constexpr auto MembersOf(Language) {
    using enum Language;
    return std::to_array<EnumMember<Language>>({
        {English, "English"},
        {Russian, "Russian"},
        {Portuguese, "Portuguese"},
        {Turkish, "Turkish"},
        {Indonesian, "Indonesian"},
        {Vietnamese, "Vietnamese"},
        {Thai, "Thai"},
    });
}

/// From an ISO 639 code such as "pt".
Language LanguageOfCode(std::string_view code);

}  // namespace Cinder
