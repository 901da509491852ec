/*
 * Two helpers for the handlers: one writes a time as UTC text with milliseconds, the other reads
 * the ban mark from a player's read-only data.
 */
#include "backend/HandlerContext.h"

#include <cstdio>
#include <ctime>

namespace backend {

std::string IsoTime(TimePoint t) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms % 1000));
    return text;
}

bool IsBanned(IStorage& storage, const std::string& playerId) {
    // The presence of a "Ban" entry is enough; its value is not looked at.
    return !storage.ReadReadOnlyData(playerId, {"Ban"}).empty();
}

}  // namespace backend
