#pragma once

#include <string>
#include <string_view>

#include "Localization/Language.h"

namespace Cinder {
class SceneObject;
}

/// Translates by the English wording. It scans the whole table, so it is not for every frame. Without a phrase table
/// it throws NullReferenceError.
namespace Cinder::LocalizationHandler {

Language SystemLanguage();

/// In upper case and trimmed, whether or not there is a translation. Punctuation around the phrase stays.
std::string GetLocalStringFromENString(std::string_view text);

/// Whether the device's language has a font family of its own.
bool TryGetOverridedFont(std::string& font);

/// Translates every label on an object and below it, active or not, and gives it the language's font.
void LocateTexts(const SceneObject& root);

}  // namespace Cinder::LocalizationHandler
