#pragma once

#include <functional>
#include <memory>
#include <string>

#include "norvane/HandlerCreator.h"
#include "norvane/NvkSingleton.h"
#include "platform/DateTime.h"

namespace Norvane::Notifications {

class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;
    virtual void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                                      int delayInSeconds) = 0;
    virtual void CancelNotification(int notificationID) = 0;
    virtual void RequestNotificationPermission() = 0;
};

// iOS and the editor: nothing reaches any service.
class NotificationHandlerIOS : public INotificationHandler {
public:
    void ScheduleNotification(const std::string&, const std::string&, int, int) override {}
    void CancelNotification(int) override {}
    void RequestNotificationPermission() override {}
};

// Android and Fire OS over the local-notification service. On the desktop the service is a
// schedule file in the data directory: one JSON line per pending notification (channel, id,
// title, text, fire time, colour, auto-cancel), emptied by a cancel; every call is also appended
// to notifications.jsonl.
class NotificationHandlerAndroid : public INotificationHandler {
public:
    static constexpr const char* ScheduleFileName = "notification-schedule.jsonl";
    static constexpr const char* LogFileName = "notifications.jsonl";
    static constexpr const char* ChannelId = "0";

    using LocalNow = std::function<platform::DateTime()>;
    NotificationHandlerAndroid();
    explicit NotificationHandlerAndroid(LocalNow now);

    void ScheduleNotification(const std::string& title, const std::string& text, int notificationID,
                              int delayInSeconds) override;
    void CancelNotification(int notificationID) override;
    void RequestNotificationPermission() override {}

private:
    LocalNow now_;
};

// The framework's local notifications; without Init (switch off) every call is a no-op.
class NotificationManager {
public:
    static NvkSingleton<NotificationManager> instance;
    static NotificationManager& Instance() { return instance.Get(); }

    NotificationManager();

    void Init();
    bool HasHandler() const { return notificationHandler != nullptr; }

    void ScheduleNotification(const std::string& title, const std::string& text, int notificationID, int delayInSeconds);
    void CancelNotification(int notificationID);
    void RequestNotificationPermission();

    HandlerTable<std::string, INotificationHandler> handler;
    std::unique_ptr<INotificationHandler> notificationHandler;
};

}  // namespace Norvane::Notifications
