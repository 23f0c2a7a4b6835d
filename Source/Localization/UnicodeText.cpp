/*
 * Upper-cases and trims UTF-8 text by Unicode's rules, using ICU. ToUpper returns a new string,
 * but Trim returns a view into its argument, which must therefore outlive the result.
 */
#include "Localization/UnicodeText.h"

#include <algorithm>

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace Cinder::UnicodeText {

std::string ToUpper(std::string_view text, Language language) {
    std::string upper;
    icu::StringByteSink sink(&upper);
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece source(text.data(), static_cast<int32_t>(text.size()));
    icu::CaseMap::utf8ToUpper(language == Language::Turkish ? "tr" : "", 0, source, sink, nullptr, status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Cannot upper-case a text: ") + u_errorName(status));
    return upper;
}

std::string_view Trim(std::string_view text) {
    // Both start at the end, so a text of nothing but white space gives an empty view.
    size_t first = text.size();
    size_t end = text.size();
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        UChar32 character = 0;
        U8_NEXT(text.data(), next, text.size(), character);
        if (u_isUWhiteSpace(character)) continue;
        first = std::min(first, start);
        // Moves past each visible character, so white space between words is kept.
        end = next;
    }
    return text.substr(first, end - first);
}

}  // namespace Cinder::UnicodeText
