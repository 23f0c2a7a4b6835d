#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Cinder::Quillet {

/// The messages that call a player back, one for each day away.
struct NotificationSettings {
    struct NotificationDescription {
        const std::string& Title() const { return _title; }
        const std::string& Message() const { return _message; }

        std::string _title;
        std::string _message;
    };

    /// Throws AssetError.
    static std::shared_ptr<const NotificationSettings> Load();

    const std::vector<NotificationDescription>& Notifications() const { return _notifications; }

    std::vector<NotificationDescription> _notifications;
};

}  // namespace Cinder::Quillet
