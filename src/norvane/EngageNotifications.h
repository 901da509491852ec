#pragma once

#include <string>
#include <vector>

// The Android API level, which decides whether notification texts carry emoji. The desktop
// plays a device at the settings file's "notifications.androidApiLevel" (default 33).
class EmojiHandler {
public:
    static int GetSDKInt();
    static bool EmojisShowable() { return GetSDKInt() > 22; }

    EmojiHandler() = delete;
};

// The return-to-game notifications 1 to 6, scheduled anew whenever the player leaves.
class EngageNotifications {
public:
    inline static const std::string gameName = "Glimmerfold";

    // What the schedule is made from, read from the running game.
    struct State {
        std::vector<float> offlineHours;  // of every miner, in list order
        bool notificationsOn = true;
        bool tutorialCompleted = false;
        int adBoostRemainingSeconds = 0;
        int permaRemoveAds = 0;
    };
    static State CurrentState();

    static void ScheduleNotifications();
    static void RescheduleNotifications() { ScheduleNotifications(); }
    static void CancelNotifications();
    static void ScheduleFrom(const State& state);

    // The offline-full delay: the largest whole number of offline hours of any miner, in seconds.
    static int OfflineFullDelay(const std::vector<float>& offlineHours);

    EngageNotifications() = delete;
};
