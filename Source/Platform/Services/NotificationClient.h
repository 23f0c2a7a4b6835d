#pragma once

#include <string>

#include "Platform/Clock.h"

namespace Cinder {

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string Id;
    std::string Name;
    int Importance = 0;
    std::string Description;

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string Title;
    std::string Text;
    DateTime FireTime;

    bool operator==(const Notification&) const = default;
};

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

/// The device's local notifications.
class NotificationClient {
public:
    virtual ~NotificationClient() = default;

    /// One with an empty id when there is no such channel.
    virtual NotificationChannel GetChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Schedules it and returns its id, which is never 0.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus StatusOf(int id) const = 0;
};

}  // namespace Cinder
