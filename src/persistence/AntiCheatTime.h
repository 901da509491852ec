#pragma once

#include <functional>

#include "persistence/ServerTimeResponse.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

// The time base every game timer reads. Keeps no state of its own: the correction lives in
// VyTime, the two stored spans in the preference store.
class AntiCheatTime {
public:
    static platform::DateTime Now();
    // The uptime clock while the player is banned (a banned player gets no backend time to trust),
    // else the trusted now.
    static platform::DateTime NowCachedServerTime();
    static platform::DateTime UnbiasedTimeNow();

    // Stored as time-span texts; an empty or unreadable text reads as zero.
    static platform::TimeSpan ServerTimeOffset();
    static void SetServerTimeOffset(platform::TimeSpan value);
    static platform::TimeSpan UnbiasTimeOffsetToPlayfabTime();
    static void SetUnbiasTimeOffsetToPlayfabTime(platform::TimeSpan value);

    // Answers exactly once (banned, logged in, not logged in but online, offline).
    static void NowFromServer(std::function<void(const ServerTimeResponse&)> onRequestFinished);
    static void StoreTimeFromServer(platform::DateTime serverTime);

    AntiCheatTime() = delete;
};
