#pragma once

#include <string>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace platform {

// The device's time zone (the TZ setting of the process, else the system zone).
class LocalTimeZone {
public:
    // Offset from UTC in force at a UTC instant (daylight saving included).
    static TimeSpan UtcOffsetAt(DateTime utc);
    // Offset in force at a local wall-clock reading; for a reading that occurs twice when the
    // clocks go back, the earlier one.
    static TimeSpan UtcOffsetOfLocal(DateTime local);
    static bool IsDaylightSavingTime(DateTime utc);
    // The zone's standard offset, without daylight saving, as of this year.
    static TimeSpan BaseUtcOffset();
    // The abbreviation of standard time, e.g. "CET"; "UTC" when the zone has none.
    static std::string StandardName();
    // Reads the zone setting again (after the TZ environment variable was changed).
    static void Reload();
};

}  // namespace platform
