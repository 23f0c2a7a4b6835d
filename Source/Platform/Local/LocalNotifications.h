#pragma once

#include <map>
#include <memory>

#include "Platform/Services/NotificationClient.h"

namespace Cinder {

class PreferenceStore;

/// Keeps the channels and the schedule in the preference store. A desktop delivers nothing: a notification counts as
/// delivered once its time has passed, and is forgotten when the next is sent.
class LocalNotifications final : public NotificationClient {
public:
    struct Entry {
        std::string ChannelId;
        Notification Content;

        bool operator==(const Entry&) const = default;
    };

    LocalNotifications(PreferenceStore& preferences, std::shared_ptr<const Clock> timeSource);

    NotificationChannel GetChannel(const std::string& id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    NotificationStatus StatusOf(int id) const override;

    /// By id.
    const std::map<int, Entry>& Schedule() const { return schedule; }

private:
    void Load();
    void Save() const;

    PreferenceStore& store;
    std::shared_ptr<const Clock> clock;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, Entry> schedule;
    int lastId = 0;
};

}  // namespace Cinder
