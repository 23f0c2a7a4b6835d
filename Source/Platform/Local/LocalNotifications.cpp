/*
 * Holds channels and a numbered schedule in memory and mirrors both as one JSON text under a
 * single preference key. The constructor reads that text once; afterwards RegisterChannel and Send
 * change the maps and have Save rewrite it whole. Delivery is not recorded anywhere: it follows
 * from comparing an entry's time with the clock.
 */
#include "Platform/Local/LocalNotifications.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Platform/PreferenceStore.h"

namespace Cinder {
namespace {
using Json = nlohmann::ordered_json;
constexpr std::string_view storeKey = "notifications.schedule";
}  // namespace

LocalNotifications::LocalNotifications(PreferenceStore& preferences, std::shared_ptr<const Clock> timeSource)
    : store(preferences), clock(std::move(timeSource)) {
    if (!store.HasKey(storeKey)) return;
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Warning("The notification schedule cannot be read and is begun anew: {}", error.what());
        // Load fills the maps row by row, so a bad row would otherwise leave the ones before it in
        // place.
        channels.clear();
        schedule.clear();
    }
}

NotificationChannel LocalNotifications::GetChannel(const std::string& id) const {
    const auto found = channels.find(id);
    return found == channels.end() ? NotificationChannel{} : found->second;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    channels[channel.Id] = channel;
    Save();
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // An entry due exactly now stays, in line with StatusOf, which still calls it scheduled.
    std::erase_if(schedule, [this](const auto& entry) { return entry.second.Content.FireTime < clock->Now(); });
    // Ids stay positive: 0 gives 1, 7 gives 8, and the largest int starts again at 1 instead of
    // overflowing. After such a restart an entry still held under the same id is replaced.
    lastId = lastId > 0 && lastId < std::numeric_limits<int>::max() ? lastId + 1 : 1;
    schedule[lastId] = {channelId, notification};
    Save();
    return lastId;
}

NotificationStatus LocalNotifications::StatusOf(int id) const {
    const auto found = schedule.find(id);
    // Covers ids that were not given out as well as those that Send has since forgotten.
    if (found == schedule.end()) return NotificationStatus::Unknown;
    return found->second.Content.FireTime < clock->Now() ? NotificationStatus::Delivered
                                                         : NotificationStatus::Scheduled;
}

// A missing field, a wrong type or an unreadable time throws, and the constructor then drops the
// whole schedule.
void LocalNotifications::Load() {
    const Json saved = Json::parse(store.GetString(storeKey));
    lastId = saved.at("lastId");
    for (const Json& row : saved.at("channels")) {
        channels[row.at("id")] = {row.at("id"), row.at("name"), row.at("importance"), row.at("description")};
    }
    for (const Json& row : saved.at("schedule")) {
        const DateTime time = ParseDateTime(row.at("time")).value();
        schedule[row.at("id")] = {row.at("channel"), {row.at("title"), row.at("text"), time}};
    }
}

// The field names must match those in Load, or the next start discards what was saved. This
// reaches the store's memory; the disk follows at its next commit.
void LocalNotifications::Save() const {
    Json saved{{"lastId", lastId}, {"channels", Json::array()}, {"schedule", Json::array()}};
    for (const auto& [id, channel] : channels) {
        saved["channels"].push_back({{"id", id},
                                     {"name", channel.Name},
                                     {"importance", channel.Importance},
                                     {"description", channel.Description}});
    }
    for (const auto& [id, entry] : schedule) {
        saved["schedule"].push_back({{"id", id},
                                     {"channel", entry.ChannelId},
                                     {"title", entry.Content.Title},
                                     {"text", entry.Content.Text},
                                     {"time", FormatDateTime(entry.Content.FireTime)}});
    }
    store.SetString(storeKey, saved.dump());
}

}  // namespace Cinder
