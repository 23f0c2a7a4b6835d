/*
 * Turns the JSON asset "Quillet/Settings.json" into a settings object that callers can share but
 * not change. A missing asset gives null, which leaves the decision to the caller, while a faulty
 * one throws out of the reading.
 */
#include "Quillet/QuilletSettings.h"

#include "Engine/Core/Asset.h"

namespace Cinder::Quillet {

std::shared_ptr<const QuilletSettings> QuilletSettings::Load() {
    const std::string name = std::string(SETTING_RESOURCES_PATH) + ".json";
    if (!Assets::Exists(name)) return nullptr;

    const AssetValue asset = Assets::Load(name);
    // Captures the asset by reference, so it must not outlive this call.
    const auto text = [&asset](std::string_view member) { return asset[member].As<std::string>(); };
    auto settings = std::make_shared<QuilletSettings>();
    settings->gameAnalyticsIosGameKey = text("gameAnalyticsIosGameKey");
    settings->gameAnalyticsIosSecretKey = text("gameAnalyticsIosSecretKey");
    settings->gameAnalyticsAndroidGameKey = text("gameAnalyticsAndroidGameKey");
    settings->gameAnalyticsAndroidSecretKey = text("gameAnalyticsAndroidSecretKey");
    settings->facebookAppId = text("facebookAppId");
    settings->pushNotificationTime = text("pushNotificationTime");
    // Only these two exact names are mapped; a new genre needs an entry here as well as in the
    // enum.
    settings->gameGenre =
        asset["gameGenre"].OneOf<GameGenre>({{"Hypercasual", GameGenre::Hypercasual}, {"Idle", GameGenre::Idle}});
    return settings;
}

}  // namespace Cinder::Quillet
