#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineStatic.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"
#include "util/EngineTimeEvent.h"

// Styles of the timer texts.
enum class TimerFormat {
    HoursMinutesSeconds_Alphabetical = 0,
    HoursMinutes_Alphabetical = 1,
    MinutesSeconds_Alphabetical = 2,
    HoursMinutesSeconds = 3,
};

// What the trusted clock needs of the device's time zone, taken once when the game loads.
struct TimeZoneInfo {
    platform::TimeSpan baseUtcOffset;  // standard time, daylight saving left out
    std::string standardName;

    static TimeZoneInfo Device();
};

// The trusted clock: the device clock corrected by the backend's time, so that moving the device
// clock does not move the game's timers once the backend has answered. Also the one place that
// writes and reads the stored date texts. Main thread only.
class VyTime {
public:
    static constexpr const char* SerializeFormat = "MM/dd/yyyy HH:mm:ss";
    // Tried in this order when the general parser gives up on a stored text.
    static constexpr std::array<const char*, 23> defaultDateTimeFormats{
        "MM/dd/yyyy HH:mm:ss",
        "MM/dd/yyyy h:mm:ss tt",
        "MM/dd/yyyy hh:mm:ss tt",
        "MM/dd/yyyy",
        "dd/MM/yyyy HH:mm:ss",
        "dd/MM/yyyy h:mm:ss tt",
        "dd/MM/yyyy hh:mm:ss tt",
        "dd/MM/yyyy",
        "yyyy-MM-ddTHH:mm:ss.FFFFFFZ",
        "yyyy-MM-ddTHH:mm:ss.FFFFZ",
        "yyyy-MM-ddTHH:mm:ss.FFFZ",
        "yyyy-MM-ddTHH:mm:ss.FFZ",
        "yyyy-MM-ddTHH:mm:ssZ",
        "yyyy-MM-dd HH:mm:ssZ",
        "yyyy-MM-dd HH:mm:ss.FFFFFF",
        "yyyy-MM-dd HH:mm:ss.FFFF",
        "yyyy-MM-dd HH:mm:ss.FFF",
        "yyyy-MM-dd HH:mm:ss.FF",
        "yyyy-MM-dd HH:mm:ss",
        "yyyy-MM-dd HH:mm.ss.FFFF",
        "yyyy-MM-dd HH:mm.ss.FFF",
        "yyyy-MM-dd HH:mm.ss.FF",
        "yyyy-MM-dd HH:mm.ss",
    };
    // A failed server-time request is asked again after this pause, doubled per failure up to
    // the cap, so a backend in trouble is not hammered every frame.
    static constexpr platform::TimeSpan FirstRetryDelay = platform::TimeSpan(platform::TimeSpan::TicksPerSecond);
    static constexpr platform::TimeSpan MaxRetryDelay = platform::TimeSpan(60 * platform::TimeSpan::TicksPerSecond);

    // device local now - (backend time + the zone's base offset); zero until the backend answers.
    static engine::EngineStatic<platform::TimeSpan> offset;
    // device UTC now - backend time.
    static engine::EngineStatic<platform::TimeSpan> utcOffset;
    static engine::EngineStatic<bool> HasReceivedServerTime;
    static engine::EngineStatic<bool> didInitialTimeGrab;
    static engine::EngineStatic<bool> IsRequestingTimeFromServer;
    static engine::EngineStatic<bool> isWaitingForInternetConnection;
    static engine::EngineStatic<TimeZoneInfo> localTimeZone;
    static engine::EngineStatic<std::uint64_t> nowFrameCount;
    static engine::StaticEventOf<EngineTimeEvent> OnServerTimeReceived;

    // The device clock; the system clock unless a test or the app installs another.
    static void SetClock(std::shared_ptr<const platform::IClock> clock);
    static const platform::IClock& Clock();
    // The uptime clock as a date that starts at the device's local time and then ignores changes
    // of the device clock.
    static platform::DateTime UptimeNow();

    // Run once when the application loads, before the first scene: fixes the number and date
    // texts of the process to the invariant forms, takes the device's time zone and asks for
    // server time after every backend login.
    static void OnGameStarted();

    // The trusted local now, computed once per frame so every reader of a frame sees one value.
    static platform::DateTime Now();
    static platform::DateTime UtcNow();
    static platform::DateTime Today();
    static platform::DateTime NowOffline();
    static platform::DateTime UTCToLocalTimeStamp(platform::DateTime utc);

    static void TryToGetServerTime();
    static void GetServerTimeAsLocalTime();
    // Runs the callback once server time is known: at once when it is, else on the next arrival.
    static void CheckServerTime(std::function<void()> onServerTimeReceived);

    static std::string Serialize(platform::DateTime date);
    static std::string Serialize(const std::optional<platform::DateTime>& date);
    // The lenient read of a stored date; an unreadable text is logged and gives today at midnight
    // on the device clock.
    static platform::DateTime Parse(std::string_view text);
    static platform::DateTime Parse(const char* text);
    // The same read, but an unreadable text gives nothing (logged the same way), for callers
    // that must not mistake a damaged date for "today".
    static std::optional<platform::DateTime> TryParse(std::string_view text);
    static void SetTimer(const std::string& key);

    static std::string DateTimeListToString(const std::vector<platform::DateTime>& dates);
    static std::vector<platform::DateTime> StringToDateTimeList(std::string_view text);

    // Ticks: 100-nanosecond units after 1 January 1970.
    static std::int64_t GetRemainingSeconds(std::int64_t ticks);
    static std::int64_t GetRemainingSeconds(platform::DateTime currentTime, platform::DateTime timerStarted,
                                            std::int64_t waitingTimeSeconds);
    static std::int64_t GetRemainingSeconds(platform::DateTime currentTime, platform::DateTime timerEnd);
    static platform::DateTime ParseFromTicks(double milliseconds);

    static std::string FormatTimeForDynamicTimer(std::int64_t seconds);
    static std::string FormatTimeForTimer(double seconds, TimerFormat format);

    // The event's date form of a trusted date.
    static EngineDateTime ToEventTime(platform::DateTime date);

    VyTime() = delete;

private:
    static void OnServerTime(platform::DateTime utcTime);
    static void OnServerTimeError(const std::string& errorReport);
    static bool RetryIsDue();
    static platform::DateTime DeviceLocalNow();

    static engine::EngineStatic<std::shared_ptr<const platform::IClock>> clock_;
    static engine::EngineStatic<std::optional<platform::DateTime>> cachedNow_;
    static engine::EngineStatic<std::optional<platform::DateTime>> uptimeAnchor_;
    static engine::EngineStatic<platform::TimeSpan> retryDelay_;
    static engine::EngineStatic<std::optional<platform::TimeSpan>> retryNotBefore_;  // on the uptime clock
    static engine::EngineStatic<engine::ListenerId> loginListener_;
};
