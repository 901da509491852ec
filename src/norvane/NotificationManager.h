#pragma once

namespace Norvane::Notifications {

// Local notifications of the framework.
class NotificationManager {
public:
    static NotificationManager& Instance() {
        static NotificationManager manager;
        return manager;
    }
    // Empty on every platform of this build: no platform here asks before posting.
    void RequestNotificationPermission() { ++permissionRequests; }

    int permissionRequests = 0;
};

}  // namespace Norvane::Notifications
