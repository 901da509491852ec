/*
 * Reads the UTC time and the time since boot, in 100-nanosecond ticks.
 */
#include "platform/Clock.h"

#include <time.h>

namespace platform {

DateTime SystemClock::UtcNow() const { return DateTime::UtcNow(); }

TimeSpan SystemClock::Uptime() const {
    timespec now{};
    // CLOCK_BOOTTIME includes sleep; the fallback, CLOCK_MONOTONIC, does not on Linux.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return TimeSpan(static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

}  // namespace platform
