#pragma once

#include <string>
#include <string_view>

namespace Cinder {

/// The bare language of a locale name: "pt" for "pt_BR.UTF-8" or "PT-br". Former codes become the present ones.
std::string LanguageOfLocale(std::string_view locale);

/// The language that the user prefers; "en" when the system names none.
std::string PreferredLanguage();

}  // namespace Cinder
