/*
 * Keeps game time by subtracting from the device clock a correction learned from the backend, and
 * converts dates to and from text and remaining seconds. Game start registers a login listener; a
 * login, or a fresh reading in Now() while no answer is held, leads to GetServerTimeAsLocalTime,
 * which asks the backend or waits for a network change. OnServerTime stores the two corrections
 * and raises the event, while OnServerTimeError sets a pause before Now() may ask again.
 */
#include "persistence/VyTime.h"

#include <clocale>
#include <cmath>
#include <locale>

#include "engine/Time.h"
#include "persistence/PlayFabHandler.h"
#include "persistence/VyNetwork.h"
#include "platform/DateTimeFormat.h"
#include "platform/LocalTimeZone.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/TextFormat.h"
#include "util/EngineEventExtension.h"

using platform::DateTime;
using platform::TimeSpan;

engine::EngineStatic<platform::TimeSpan> VyTime::offset;
engine::EngineStatic<platform::TimeSpan> VyTime::utcOffset;
engine::EngineStatic<bool> VyTime::HasReceivedServerTime{false};
// Set by the first answer and, unlike HasReceivedServerTime, not cleared by a new login.
engine::EngineStatic<bool> VyTime::didInitialTimeGrab{false};
engine::EngineStatic<bool> VyTime::IsRequestingTimeFromServer{false};
engine::EngineStatic<bool> VyTime::isWaitingForInternetConnection{false};
engine::EngineStatic<TimeZoneInfo> VyTime::localTimeZone{TimeZoneInfo::Device()};
engine::EngineStatic<std::uint64_t> VyTime::nowFrameCount{0};
engine::StaticEventOf<EngineTimeEvent> VyTime::OnServerTimeReceived;

engine::EngineStatic<std::shared_ptr<const platform::IClock>> VyTime::clock_;
engine::EngineStatic<std::optional<platform::DateTime>> VyTime::cachedNow_;
engine::EngineStatic<std::optional<platform::DateTime>> VyTime::uptimeAnchor_;
engine::EngineStatic<platform::TimeSpan> VyTime::retryDelay_{VyTime::FirstRetryDelay};
engine::EngineStatic<std::optional<platform::TimeSpan>> VyTime::retryNotBefore_;
engine::EngineStatic<engine::ListenerId> VyTime::loginListener_;

TimeZoneInfo TimeZoneInfo::Device() {
    return TimeZoneInfo{platform::LocalTimeZone::BaseUtcOffset(), platform::LocalTimeZone::StandardName()};
}

void VyTime::SetClock(std::shared_ptr<const platform::IClock> clock) {
    clock_ = std::move(clock);
    // The anchor was computed from the old clock's uptime and the cached now from its date, so
    // neither fits the new clock.
    uptimeAnchor_.Get().reset();
    cachedNow_.Get().reset();
}

const platform::IClock& VyTime::Clock() {
    if (!clock_) {
        clock_ = std::make_shared<platform::SystemClock>();
    }
    return *clock_;
}

platform::DateTime VyTime::UptimeNow() {
    const TimeSpan uptime = Clock().Uptime();
    if (!uptimeAnchor_) {
        // Taken once, on first use. Local time 12:00:00 at uptime 100 s anchors at 11:58:20; at
        // uptime 160 s the result is 12:01:00, wherever the device clock has been moved since.
        uptimeAnchor_ = DeviceLocalNow() - uptime;
    }
    return *uptimeAnchor_ + uptime;
}

platform::DateTime VyTime::DeviceLocalNow() { return Clock().LocalNow(); }

void VyTime::OnGameStarted() {
    // Every number and date text of the process must read the same on every device.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    localTimeZone = TimeZoneInfo::Device();
    HasReceivedServerTime = false;
    // Dropping the listener of an earlier run keeps a second call from asking twice per login.
    PlayFabHandler::OnLoggedIntoPlayfab.RemoveListener(loginListener_);
    loginListener_ = PlayFabHandler::OnLoggedIntoPlayfab.AddListener([] { TryToGetServerTime(); });
}

platform::DateTime VyTime::Now() {
    const std::uint64_t frame = engine::Time::FrameCount();
    // Outside running frames (frame 0: before the first one, or no engine at all) there is no
    // frame to cache for, so every call reads the clock.
    if (frame == 0 || frame != nowFrameCount || !cachedNow_) {
        nowFrameCount = frame;
        cachedNow_ = DeviceLocalNow() - offset;
        // Only a fresh reading can start a request, and not while one is in flight or the pause
        // after a failure still runs.
        if (!HasReceivedServerTime && !IsRequestingTimeFromServer && RetryIsDue()) {
            GetServerTimeAsLocalTime();
        }
    }
    return *cachedNow_;
}

platform::DateTime VyTime::UtcNow() { return Clock().UtcNow() - utcOffset; }

// Reads the clock directly, so it neither uses the frame's cached value nor starts a request.
platform::DateTime VyTime::Today() { return (DeviceLocalNow() - offset).Date(); }

platform::DateTime VyTime::NowOffline() { return DeviceLocalNow(); }

platform::DateTime VyTime::UTCToLocalTimeStamp(platform::DateTime utc) { return utc + localTimeZone.Get().baseUtcOffset; }

void VyTime::TryToGetServerTime() {
    // Until the new answer arrives, CheckServerTime callers wait and Now() may retry; the old
    // corrections stay in use meanwhile.
    HasReceivedServerTime = false;
    GetServerTimeAsLocalTime();
}

void VyTime::GetServerTimeAsLocalTime() {
    if (VyNetwork::InternetReachable) {
        isWaitingForInternetConnection = false;
        PlayFabHandler* backend = PlayFabHandler::instance;
        if (backend == nullptr || !backend->IsClientLoggedIn()) {
            return;  // the next login asks again
        }
        // Raised before the call because both callbacks clear it. Set afterwards, an answer
        // delivered inside the call would leave it true and keep Now() from asking again.
        IsRequestingTimeFromServer = true;
        backend->GetServerTime(&VyTime::OnServerTime, &VyTime::OnServerTimeError);
        return;
    }
    // Now() can come here every frame while offline; without this guard each pass would add
    // another listener.
    if (isWaitingForInternetConnection) {
        return;
    }
    isWaitingForInternetConnection = true;
    EngineEventExtension::AddSingleCallListener(VyNetwork::OnInternetStateChanged, [](bool) {
        // Cleared first, so that if the network is still unreachable the call below can register a
        // new single-call listener instead of stopping at the guard.
        isWaitingForInternetConnection = false;
        GetServerTimeAsLocalTime();
    });
}

void VyTime::OnServerTime(platform::DateTime utcTime) {
    IsRequestingTimeFromServer = false;
    retryDelay_ = FirstRetryDelay;
    retryNotBefore_.Get().reset();
    // With a base offset of +1 h, backend time 12:00 UTC and a device showing 15:00, the trusted
    // time is 13:00 and offset becomes 2 h. The base offset leaves out daylight saving, so Now()
    // runs on standard time and a daylight hour on the device ends up in offset.
    offset = DeviceLocalNow() - (utcTime + localTimeZone.Get().baseUtcOffset);
    utcOffset = Clock().UtcNow() - utcTime;
    platform::Log::Info("Got Servertime: " + utcTime.ToString() + "\n Timezone: " + localTimeZone.Get().standardName +
                        " (offset=" + localTimeZone.Get().baseUtcOffset.ToString() + "\nsaved offset: " + offset.Get().ToString() +
                        ")" + " utcOffset = " + utcOffset.Get().ToString());
    didInitialTimeGrab = true;
    // Must precede the Now() call below, which could otherwise send another request, and lets
    // listeners see the time as known.
    HasReceivedServerTime = true;
    OnServerTimeReceived.Invoke(ToEventTime(Now()));
}

void VyTime::OnServerTimeError(const std::string& errorReport) {
    platform::Log::Error("Error while getting Time from Playfab Server: \n" + errorReport);
    IsRequestingTimeFromServer = false;
    // Measured on uptime, so changing the device date neither shortens nor extends the pause.
    // Successive failures wait 1, 2, 4, 8, 16, 32 and then 60 seconds, until an answer resets the
    // delay.
    retryNotBefore_ = Clock().Uptime() + retryDelay_;
    retryDelay_ = std::min(retryDelay_.Get() + retryDelay_.Get(), MaxRetryDelay);
}

// No stored limit means no failure since the last answer. Logins and network changes skip this
// test and ask at once.
bool VyTime::RetryIsDue() { return !retryNotBefore_ || Clock().Uptime() >= *retryNotBefore_; }

void VyTime::CheckServerTime(std::function<void()> onServerTimeReceived) {
    // Calling an empty std::function would throw, so it is dropped before it can be stored.
    if (!onServerTimeReceived) {
        return;
    }
    if (HasReceivedServerTime) {
        onServerTimeReceived();
        return;
    }
    EngineEventExtension::AddSingleCallListener(
        OnServerTimeReceived, [call = std::move(onServerTimeReceived)](EngineDateTime) { call(); });
}

std::string VyTime::Serialize(platform::DateTime date) { return platform::DateTimeFormat::Format(date, SerializeFormat); }

std::string VyTime::Serialize(const std::optional<platform::DateTime>& date) {
    return date ? Serialize(*date) : std::string();
}

std::optional<platform::DateTime> VyTime::TryParse(std::string_view text) {
    if (std::optional<DateTime> general = platform::DateTimeFormat::Parse(text)) {
        // A text with a UTC designator or an offset names an instant; read it on the local clock.
        return general->Kind() == platform::DateTimeKind::Utc ? general->ToLocalTime() : *general;
    }
    // The first match wins, so month-first forms beat day-first ones. 25/12/2024 10:00:00 has no
    // month 25 and falls through to the day-first form.
    for (const char* format : defaultDateTimeFormats) {
        if (std::optional<DateTime> exact = platform::DateTimeFormat::ParseExact(text, format)) {
            // The exact formats take their "Z" as plain text: the reading stays as written.
            return exact->SpecifyKind(platform::DateTimeKind::Unspecified);
        }
    }
    platform::Log::Error("Could not parse: " + std::string(text));
    return std::nullopt;
}

platform::DateTime VyTime::Parse(std::string_view text) {
    if (std::optional<DateTime> parsed = TryParse(text)) {
        return *parsed;
    }
    return DeviceLocalNow().Date();
}

platform::DateTime VyTime::Parse(const char* text) {
    // Must come before the string_view is built, since constructing one from a null pointer is
    // undefined.
    if (text == nullptr) {
        platform::Log::Error("DATE TIME STRING IS NULL!!!");
        platform::Log::Error("Could not parse: ");
        return DeviceLocalNow().Date();
    }
    // The explicit view selects the other overload; passing the pointer itself would call this one
    // again.
    return Parse(std::string_view(text));
}

void VyTime::SetTimer(const std::string& key) { platform::PlayerPrefs::SetString(key, Serialize(Now())); }

std::string VyTime::DateTimeListToString(const std::vector<platform::DateTime>& dates) {
    std::string text;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // SerializeFormat contains no comma, so the separator cannot be confused with a date.
        if (i > 0) {
            text += ',';
        }
        text += Serialize(dates[i]);
    }
    return text;
}

std::vector<platform::DateTime> VyTime::StringToDateTimeList(std::string_view text) {
    std::vector<DateTime> dates;
    if (text.empty()) {
        return dates;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        // Each piece yields one entry, so positions survive damage: an empty piece becomes
        // MinValue and an unreadable one today's midnight. A text ending in a comma therefore
        // gives a final MinValue.
        dates.push_back(piece.empty() ? DateTime::MinValue() : Parse(piece));
        if (comma == std::string_view::npos) {
            return dates;
        }
        start = comma + 1;
    }
}

std::int64_t VyTime::GetRemainingSeconds(std::int64_t ticks) {
    const DateTime target(DateTime::UnixEpochTicks + ticks, platform::DateTimeKind::Utc);
    // Division drops the fraction: 90.5 seconds left reads as 90. Past targets turn negative and
    // are raised to 0 below.
    const std::int64_t seconds = (target - UtcNow()).Ticks() / TimeSpan::TicksPerSecond;
    return std::max<std::int64_t>(0, seconds);
}

std::int64_t VyTime::GetRemainingSeconds(platform::DateTime currentTime, platform::DateTime timerStarted,
                                         std::int64_t waitingTimeSeconds) {
    // A start later than now counts as finished instead of giving more than the full wait.
    // Otherwise, 600 seconds into a wait of 3600 leaves 3000.
    if (timerStarted > currentTime) {
        return 0;
    }
    const std::int64_t elapsed = (currentTime - timerStarted).Ticks() / TimeSpan::TicksPerSecond;
    return std::max<std::int64_t>(0, waitingTimeSeconds - elapsed);
}

std::int64_t VyTime::GetRemainingSeconds(platform::DateTime currentTime, platform::DateTime timerEnd) {
    if (timerEnd < currentTime) {
        return 0;
    }
    return (timerEnd - currentTime).Ticks() / TimeSpan::TicksPerSecond;
}

// The argument counts milliseconds since 1 January 1970, whatever the name says; a fraction of a
// millisecond is cut off and no zone correction is applied.
platform::DateTime VyTime::ParseFromTicks(double milliseconds) {
    return DateTime(1970, 1, 1).AddMilliseconds(std::trunc(milliseconds));
}

std::string VyTime::FormatTimeForDynamicTimer(std::int64_t seconds) {
    using platform::TextFormat;
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    // The largest unit decides the form, and seconds appear only below one hour: 90061 gives "1d
    // 1h 01m ", 3661 gives "1h 01m " and 59 gives "00m 59s". The first two keep a trailing space.
    if (days >= 1) {
        return std::to_string(days) + "d " + std::to_string(hours) + "h " + TextFormat::ZeroPad(minutes, 2) + "m ";
    }
    if (hours >= 1) {
        return std::to_string(hours) + "h " + TextFormat::ZeroPad(minutes, 2) + "m ";
    }
    return TextFormat::ZeroPad(minutes, 2) + "m " + TextFormat::ZeroPad(rest, 2) + "s";
}

std::string VyTime::FormatTimeForTimer(double seconds, TimerFormat format) {
    using platform::TextFormat;
    // Hours do not wrap into days: 90061 seconds gives "25:01:01". The minutes-and-seconds style
    // drops them, so 3661 reads "01m 01s" there.
    const auto hours = static_cast<std::int64_t>(std::floor(seconds / 3600));
    const std::string h = std::to_string(hours);
    const std::string m = TextFormat::ZeroPad(static_cast<std::int64_t>(std::floor(std::fmod(seconds / 60, 60))), 2);
    const std::string s = TextFormat::ZeroPad(static_cast<std::int64_t>(std::floor(std::fmod(seconds, 60))), 2);
    switch (format) {
        case TimerFormat::MinutesSeconds_Alphabetical: return m + "m " + s + "s";
        case TimerFormat::HoursMinutes_Alphabetical: return h + "h " + m + "m ";
        case TimerFormat::HoursMinutesSeconds_Alphabetical: return h + "h " + m + "m " + s + "s";
        case TimerFormat::HoursMinutesSeconds: break;
    }
    return h + ":" + m + ":" + s;
}

EngineDateTime VyTime::ToEventTime(platform::DateTime date) { return date.ToTimePoint(); }
