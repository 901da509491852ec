/*
 * Answers questions about the device's time zone through the C library's zone data. The offset and
 * daylight queries go through LocalParts, which loads the zone once and breaks a UTC instant into
 * local fields; the reverse lookup, from a wall-clock reading, probes UtcOffsetAt repeatedly.
 */
#include "platform/LocalTimeZone.h"

#include <ctime>
#include <mutex>

namespace platform {
namespace {

void EnsureLoaded() {
    static std::once_flag once;
    // localtime_r need not read the zone setting itself, so tzset has to run before the first
    // conversion.
    std::call_once(once, [] { tzset(); });
}

std::tm LocalParts(DateTime utc) {
    EnsureLoaded();
    // Division truncates toward zero, so a negative remainder takes one more second off to round
    // down: one tick before the epoch gives 0 - 1 = -1, not 0.
    const std::time_t seconds =
        static_cast<std::time_t>((utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond) -
        ((utc.Ticks() - DateTime::UnixEpochTicks) % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

}  // namespace

TimeSpan LocalTimeZone::UtcOffsetAt(DateTime utc) {
    return TimeSpan::FromTicks(static_cast<std::int64_t>(LocalParts(utc).tm_gmtoff) * TimeSpan::TicksPerSecond);
}

TimeSpan LocalTimeZone::UtcOffsetOfLocal(DateTime local) {
    // The offset at the reading taken as UTC is a first guess; the offset at the instant that
    // guess points to is right except within a transition.
    const DateTime asUtc = local.SpecifyKind(DateTimeKind::Utc);
    const TimeSpan guess = UtcOffsetAt(asUtc);
    const TimeSpan second = UtcOffsetAt(asUtc - guess);
    if (second == guess) {
        return guess;
    }
    // The first two probes disagree near a transition. With +1 changing to +2 at 01:00 UTC, local
    // 01:30 gives +2, +1, +1 and settles on +1. The skipped reading 02:30 gives +2, +1, +2, never
    // settles, and takes the larger, +2.
    const TimeSpan third = UtcOffsetAt(asUtc - second);
    return third == second ? second : std::max(guess, second);
}

bool LocalTimeZone::IsDaylightSavingTime(DateTime utc) { return LocalParts(utc).tm_isdst > 0; }

TimeSpan LocalTimeZone::BaseUtcOffset() {
    const int year = DateTime::UtcNow().Year();
    // January and July fall on opposite sides of the daylight period, so a southern zone with
    // daylight time in January is answered by July.
    for (const int month : {1, 7}) {
        const std::tm parts = LocalParts(DateTime(year, month, 1, 12, 0, 0, 0, DateTimeKind::Utc));
        if (parts.tm_isdst <= 0) {
            return TimeSpan::FromTicks(static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond);
        }
    }
    return UtcOffsetAt(DateTime::UtcNow());
}

std::string LocalTimeZone::StandardName() {
    EnsureLoaded();
    const char* name = tzname[0];
    return (name != nullptr && name[0] != '\0') ? name : "UTC";
}

void LocalTimeZone::Reload() {
    EnsureLoaded();
    tzset();
}

}  // namespace platform
