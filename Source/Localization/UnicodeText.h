#pragma once

#include <string>
#include <string_view>

#include "Localization/Language.h"

/// Operations on UTF-8 text. Bytes that are not UTF-8 pass through.
namespace Cinder::UnicodeText {

/// By the rules of the text's language, never the device's: only Turkish gives "i" a dot.
std::string ToUpper(std::string_view text, Language language = Language::English);

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

}  // namespace Cinder::UnicodeText
