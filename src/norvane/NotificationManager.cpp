/*
 * Chooses a notification handler for the running platform and forwards schedule, cancel and
 * permission calls to it. Init must run first; until it has found a handler, the forwarding
 * methods drop their calls. The Android handler keeps two files through ServiceFiles: a log that
 * grows with each call, and a schedule that is read, extended and written back whole. The clock is
 * passed in as a function, so the fire time can be computed from a fixed moment.
 */
#include "norvane/NotificationManager.h"

#include <fstream>
#include <vector>

#include "norvane/CurrentPlatform.h"
#include "norvane/ServiceFiles.h"
#include "platform/DateTimeFormat.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Norvane::Notifications {

NvkSingleton<NotificationManager> NotificationManager::instance;

namespace {

// Yields an empty list when there is no data directory, and also when the file doesn't exist,
// since getline then fails at once. A line that doesn't parse is left out, so it disappears from
// the file at the next rewrite.
std::vector<nlohmann::json> ReadSchedule() {
    std::vector<nlohmann::json> entries;
    const auto directory = ServiceFiles::Directory();
    if (!directory) return entries;
    std::ifstream in(*directory / NotificationHandlerAndroid::ScheduleFileName);
    for (std::string line; std::getline(in, line);) {
        if (std::optional<nlohmann::json> entry = platform::Json::Parse(line)) entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace

NotificationHandlerAndroid::NotificationHandlerAndroid() : NotificationHandlerAndroid([] { return platform::DateTime::Now(); }) {}

NotificationHandlerAndroid::NotificationHandlerAndroid(LocalNow now) : now_(std::move(now)) {}

// The channel registration is logged before every notification, not just the first, so each call
// adds two lines to the log and one entry to the schedule.
void NotificationHandlerAndroid::ScheduleNotification(const std::string& title, const std::string& text,
                                                      int notificationID, int delayInSeconds) {
    const nlohmann::json channel = {{"id", ChannelId}, {"name", "Default Channel"},
                                    {"description", "Generic notifications"}, {"importance", 4}};
    ServiceFiles::AppendLine(LogFileName, {{"call", "registerChannel"}, {"channel", channel}});
    platform::Log::Info("Schedule Notification: " + text + " / " + std::to_string(notificationID) + " / " +
                        std::to_string(delayInSeconds));
    // The delay counts from the moment of the call: 90 seconds at 12:00:00 gives a fire time
    // ending in T12:01:30. The text carries no zone, because the clock is local time.
    const platform::DateTime fireTime = now_().AddSeconds(delayInSeconds);
    nlohmann::json notification = {{"channel", ChannelId},
                                   {"id", notificationID},
                                   {"title", title},
                                   {"text", text},
                                   {"smallIcon", "default_icon"},
                                   {"largeIcon", "large_icon"},
                                   {"fireTime", platform::DateTimeFormat::Format(fireTime, "yyyy-MM-ddTHH:mm:ss")},
                                   {"delaySeconds", delayInSeconds},
                                   {"color", {255, 207, 0, 255}},
                                   {"autoCancel", true}};
    // The log line has to be written before the push_back below, which moves the notification away
    // and leaves nothing useful in it.
    ServiceFiles::AppendLine(LogFileName, {{"call", "sendNotification"}, {"notification", notification}});
    // Entries are appended without comparing ids, so scheduling id 7 twice leaves two lines with
    // id 7.
    std::vector<nlohmann::json> schedule = ReadSchedule();
    schedule.push_back(std::move(notification));
    ServiceFiles::WriteLines(ScheduleFileName, schedule);
}

// The service cancels all of the application's notifications, whatever the id.
void NotificationHandlerAndroid::CancelNotification(int notificationID) {
    platform::Log::Info("Cancel Notification");
    ServiceFiles::AppendLine(LogFileName, {{"call", "cancelAllNotifications"}, {"requestedId", notificationID}});
    // An empty list empties the schedule, while the log keeps its history along with the id that
    // was asked for.
    ServiceFiles::WriteLines(ScheduleFileName, {});
}

// The table holds creator functions, so no handler exists until Init calls one. Fire OS shares the
// Android handler, and the editor shares the iOS one, whose methods do nothing.
NotificationManager::NotificationManager()
    : handler{{CurrentPlatform::IOS, HandlerCreator<INotificationHandler, NotificationHandlerIOS>::Create},
              {CurrentPlatform::ANDROID, HandlerCreator<INotificationHandler, NotificationHandlerAndroid>::Create},
              {CurrentPlatform::FIREOS, HandlerCreator<INotificationHandler, NotificationHandlerAndroid>::Create},
              {CurrentPlatform::EDITOR, HandlerCreator<INotificationHandler, NotificationHandlerIOS>::Create}} {}

// For a platform outside the table the handler stays as it was, which is null on a first call, so
// later calls are ignored rather than failing. A repeated successful Init replaces the handler.
void NotificationManager::Init() {
    const auto entry = handler.find(CurrentPlatform::Platform());
    if (entry == handler.end()) {
        platform::Log::Error("No notification handler for " + CurrentPlatform::Platform());
        return;
    }
    notificationHandler = entry->second();
}

void NotificationManager::ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                               int delayInSeconds) {
    if (notificationHandler) notificationHandler->ScheduleNotification(title, text, notificationID, delayInSeconds);
}

void NotificationManager::CancelNotification(int notificationID) {
    if (notificationHandler) notificationHandler->CancelNotification(notificationID);
}

void NotificationManager::RequestNotificationPermission() {
    if (notificationHandler) notificationHandler->RequestNotificationPermission();
}

}  // namespace Norvane::Notifications
