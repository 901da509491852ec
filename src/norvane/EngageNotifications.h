#pragma once

// The return-to-game notifications 1 to 6.
// Still to be completed: cancelling and scheduling them from the miners' offline hours.
class EngageNotifications {
public:
    static void ScheduleNotifications() { ++scheduleRequests; }
    static void RescheduleNotifications() { ++scheduleRequests; }
    static void CancelNotifications() {}

    static int scheduleRequests;

    EngageNotifications() = delete;
};
