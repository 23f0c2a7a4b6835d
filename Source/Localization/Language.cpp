/*
 * Looks a language code up by exact, case-sensitive comparison, so "pt" gives Portuguese while
 * "PT" and "pt-BR" give Unknown.
 */
#include "Localization/Language.h"

#include <utility>

namespace Cinder {

Language LanguageOfCode(std::string_view code) {
    using enum Language;
    constexpr std::pair<std::string_view, Language> codes[] = {
        {"en", English},    {"ru", Russian},    {"pt", Portuguese}, {"tr", Turkish},
        {"id", Indonesian}, {"vi", Vietnamese}, {"th", Thai},
    };
    for (const auto& [known, language] : codes) {
        if (known == code) return language;
    }
    return Unknown;
}

}  // namespace Cinder
