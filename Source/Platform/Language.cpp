/*
 * Reduces a locale name, given or asked of SDL, to a lower-case language code.
 */
#include "Platform/Language.h"

#include <SDL.h>

#include <memory>

namespace Cinder {

std::string LanguageOfLocale(std::string_view locale) {
    std::string language(locale.substr(0, locale.find_first_of("_-.@")));
    for (char& letter : language) letter = static_cast<char>(SDL_tolower(letter));
    // Lower case comes first, so "C.UTF-8" and "POSIX" both match here and give English.
    if (language.empty() || language == "c" || language == "posix") return "en";
    if (language == "tl") return "fil";
    if (language == "in") return "id";
    return language;
}

std::string PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return LanguageOfLocale(locales && locales->language != nullptr ? locales->language : "");
}

}  // namespace Cinder
