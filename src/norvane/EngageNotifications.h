#pragma once

#include "engine/EngineStatic.h"

// The return-to-game notifications 1 to 6.
// Still to be completed: cancelling and scheduling them from the miners' offline hours.
class EngageNotifications {
public:
    static void ScheduleNotifications() { ++scheduleRequests; }
    static void RescheduleNotifications() { ++scheduleRequests; }
    static void CancelNotifications() {}

    static engine::EngineStatic<int> scheduleRequests;

    EngageNotifications() = delete;
};
