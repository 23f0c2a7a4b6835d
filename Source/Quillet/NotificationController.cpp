/*
 * Schedules a run of daily messages through the notification client and remembers their ids in the
 * preferences, so that a later start can leave pending ones alone. Init finds or registers the
 * channel and then schedules; NotificationSettings has to be set before that, as its messages are
 * read without a check. The time of day comes from SetNotificationTime or the default, and is
 * shared by the whole application rather than held by one controller.
 */
#include "Quillet/NotificationController.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "Platform/Platform.h"

namespace Cinder::Quillet {
namespace {

using namespace std::chrono_literals;

constexpr auto defaultTimeOfDay = 20h;
constexpr int hoursInDay = 24;
constexpr int minutesInHour = 60;

int ReadNumberBelow(int limit, std::string_view text) {
    std::istringstream stream{std::string(text)};
    int number = 0;
    // The whole text has to be one number, with blanks allowed around it. With a limit of 24, " 7
    // " gives 7, while "7x", "24", "-1" and an empty text throw.
    if (!(stream >> number) || !(stream >> std::ws).eof() || number < 0 || number >= limit) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from 0 to {}", text, limit - 1));
    }
    return number;
}

NotificationClient& Client() {
    return *Platform::Services().Notifications;
}

}  // namespace

DateTime NotificationController::NotificationTime() {
    return chosenTime->value_or(StartOfDay(Platform::Now()) + defaultTimeOfDay);
}

void NotificationController::SetNotificationTime(std::string_view notificationTime) {
    if (notificationTime.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw std::invalid_argument("Notification time is empty");
    }
    if (std::ranges::count(notificationTime, ':') != 1)
        throw std::invalid_argument("Notification time format is not valid");

    const size_t colon = notificationTime.find(':');
    // Both parts are read before the chosen time is assigned, so a bad minute leaves the earlier
    // choice in place.
    const std::chrono::hours hour(ReadNumberBelow(hoursInDay, notificationTime.substr(0, colon)));
    const std::chrono::minutes minute(ReadNumberBelow(minutesInHour, notificationTime.substr(colon + 1)));
    *chosenTime = StartOfDay(Platform::Now()) + hour + minute;
}

std::string NotificationController::NotificationsChannelName() {
    std::string name(Platform::ApplicationIdentifier);
    // An identifier such as com.example.game gives comexamplegame_channel. The result also begins
    // the preference keys, so a change to it loses track of the messages already scheduled.
    std::erase(name, '.');
    return name + "_channel";
}

Routine NotificationController::RegisterNotifications() {
    Init();
    co_await NextFrame();
}

void NotificationController::Init() {
    defaultNotificationChannel = Client().GetChannel(NotificationsChannelName());
    if (defaultNotificationChannel.Id.empty()) {
        defaultNotificationChannel = {.Id = NotificationsChannelName(),
                                      .Name = fmt::format("{} Channel", Platform::ProductName),
                                      .Importance = NotificationChannel::DefaultImportance,
                                      .Description = "For Generic notifications"};
        Client().RegisterChannel(defaultNotificationChannel);
    }
    ScheduleNotifications();
}

void NotificationController::ScheduleNotifications() {
    ScheduleMessageSequenceWithExactTime(NotificationSettings->Notifications(), NotificationTime);
}

void NotificationController::ScheduleMessageSequenceWithExactTime(
    std::span<const Quillet::NotificationSettings::NotificationDescription> notifications,
    const std::function<DateTime()>& notificationTime) {
    PreferenceStore& preferences = Platform::Preferences();
    const DateTime now = Platform::Now();
    const DateTime time = notificationTime();
    // Only the time of day is taken from the given time, cut to whole seconds, and moved to the
    // current date.
    const DateTime today = StartOfDay(now) + std::chrono::floor<std::chrono::seconds>(time - StartOfDay(time));

    std::chrono::days day(now > time ? 1 : 0);
    for (const auto& description : notifications) {
        const std::string key = fmt::format("{}_{}", defaultNotificationChannel.Id, day.count());
        const int formerId = preferences.GetInt(key);
        // No real id is 0, so 0 means that nothing is recorded under this key. A message that is
        // delivered or unknown to the device is replaced by a new one, whose id overwrites the
        // old.
        if (formerId == 0 || Client().StatusOf(formerId) != NotificationStatus::Scheduled) {
            const Notification notification{description.Title(), description.Message(), today + day};
            preferences.SetInt(key, Client().Send(notification, defaultNotificationChannel.Id));
        }
        // The day advances for a skipped message too, so each message keeps its own place in the
        // run.
        ++day;
    }
}

}  // namespace Cinder::Quillet
