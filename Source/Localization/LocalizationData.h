#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/AppStatic.h"
#include "Localization/Language.h"

namespace Cinder {

class AssetValue;

struct LocalPhrase {
    Cinder::Language Language{};
    std::string Phrase;
};

/// One row of the phrase file, in upper case: a LocalPhrase for each of its cells, the English one included.
struct LocalizationPhrase {
    std::string PhraseEN;
    std::vector<LocalPhrase> LocalPhrases;
};

struct OverridedTextFont {
    Cinder::Language Language{};
    std::string FontAsset;  ///< A font family.
};

/// The phrase table.
class LocalizationData {
public:
    static constexpr const char* AssetName = "Design/Localization.json";

    /// The table that translates: the first one read.
    static inline AppStatic<std::shared_ptr<const LocalizationData>> Instance;

    /// Also builds the phrases from the phrase file that the asset names.
    static std::shared_ptr<const LocalizationData> Read(const AssetValue& asset);

    const std::string& LocalizationFilePath() const { return localizationFilePath; }
    const std::vector<LocalizationPhrase>& LocalizationPhrases() const { return localizationPhrases; }
    const std::vector<OverridedTextFont>& OverridedTextFonts() const { return overridedTextFonts; }
    void SetPhrases(std::vector<LocalizationPhrase> phrases) { localizationPhrases = std::move(phrases); }

private:
    std::string localizationFilePath;
    std::vector<LocalizationPhrase> localizationPhrases;
    std::vector<OverridedTextFont> overridedTextFonts;
};

}  // namespace Cinder
