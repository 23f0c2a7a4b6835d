#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Cinder::Quillet {

enum class GameGenre { Hypercasual, Idle };

/// The layer's settings asset. Never log it: it is the place for secret keys.
struct QuilletSettings {
    static constexpr std::string_view SETTING_RESOURCES_PATH = "Quillet/Settings";

    /// Null when the asset is missing; throws AssetError when it is wrong.
    static std::shared_ptr<const QuilletSettings> Load();

    std::string gameAnalyticsIosGameKey;
    std::string gameAnalyticsIosSecretKey;
    std::string gameAnalyticsAndroidGameKey;
    std::string gameAnalyticsAndroidSecretKey;
    std::string facebookAppId;

    /// Such as "20:00", or SkipTag.
    std::string pushNotificationTime;
    GameGenre gameGenre = GameGenre::Hypercasual;
};

}  // namespace Cinder::Quillet
