#pragma once

#include <string_view>
#include <vector>

#include "Localization/LocalizationData.h"

/// Builds the phrase table from its tab-separated file: a header of language codes, English first, then a phrase a
/// row. An unknown code throws KeyNotFoundError and a row longer than the header std::out_of_range; the message
/// completes the sentence "expected ...".
namespace Cinder::LocalizationPhrasesParser {

inline constexpr char SplitSymbol = '\t';

/// The path is relative to the asset folder.
std::vector<LocalizationPhrase> Parse(std::string_view filePath);
std::vector<LocalizationPhrase> ParseText(std::string_view text);

}  // namespace Cinder::LocalizationPhrasesParser
