#pragma once

#include <span>
#include <string_view>

#include "Engine/Core/AppStatic.h"
#include "Platform/Services/NotificationClient.h"
#include "Quillet/NotificationSettings.h"
#include "Quillet/Singleton.h"

namespace Cinder::Quillet {

/// Schedules one local notification a day for the coming days, each at the same time of day.
class NotificationController final : public Singleton<NotificationController> {
public:
    std::shared_ptr<const Quillet::NotificationSettings> NotificationSettings;

    /// Today at 20:00 until it is set.
    static DateTime NotificationTime();

    /// Hours and minutes with one colon between them. Throws std::invalid_argument for anything else.
    static void SetNotificationTime(std::string_view notificationTime);

    static std::string NotificationsChannelName();

    Routine RegisterNotifications();

    /// Makes the channel if it is missing, and schedules.
    void Init();
    void ScheduleNotifications();

    /// Begins today, or tomorrow if today's time has passed. A day whose message is still pending is left as it is.
    void ScheduleMessageSequenceWithExactTime(
        std::span<const Quillet::NotificationSettings::NotificationDescription> notifications,
        const std::function<DateTime()>& notificationTime);

private:
    static inline AppStatic<std::optional<DateTime>> chosenTime;

    NotificationChannel defaultNotificationChannel;
};

}  // namespace Cinder::Quillet
