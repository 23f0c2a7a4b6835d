/*
 * Builds the phrase table from its asset, then from the phrase file that the asset names.
 */
#include "Localization/LocalizationData.h"

#include "Localization/LocalizationPhrasesParser.h"
#include "Scripts/DesignData/ReadEnum.h"

namespace Cinder {

std::shared_ptr<const LocalizationData> LocalizationData::Read(const AssetValue& asset) {
    asset.AllowOnly({"localizationFilePath", "overridedTextFonts"});
    auto data = std::make_shared<LocalizationData>();
    data->localizationFilePath = asset["localizationFilePath"].As<std::string>();
    for (const AssetValue& entry : asset.ItemsOf("overridedTextFonts")) {
        data->overridedTextFonts.push_back(
            {ReadEnum<Language>(entry["Language"]), entry["FontAsset"].As<std::string>()});
    }
    try {
        data->SetPhrases(LocalizationPhrasesParser::Parse(data->localizationFilePath));
    } catch (const std::out_of_range& error) {
        // The parser's message says what was expected; the path added here points to the phrase
        // file instead of the asset.
        throw AssetError(data->localizationFilePath, "the table", error.what());
    }

    // Reached only after parsing has succeeded, so a broken table is never published.
    if (!*Instance) *Instance = data;
    return data;
}

}  // namespace Cinder
