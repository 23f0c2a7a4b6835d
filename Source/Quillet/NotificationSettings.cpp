/*
 * Reads the messages from their asset in file order, which NotificationController turns into the
 * order of days; the settings are read-only once returned.
 */
#include "Quillet/NotificationSettings.h"

#include "Engine/Core/Asset.h"

namespace Cinder::Quillet {

std::shared_ptr<const NotificationSettings> NotificationSettings::Load() {
    auto settings = std::make_shared<NotificationSettings>();
    for (const AssetValue& item : Assets::Load("Quillet/Notifications.json").Items()) {
        settings->_notifications.push_back({item["title"].As<std::string>(), item["message"].As<std::string>()});
    }
    return settings;
}

}  // namespace Cinder::Quillet
