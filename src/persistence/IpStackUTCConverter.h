#pragma once

#include <functional>

#include "persistence/ServerTimeResponse.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace IpStack {

// The device's offset from UTC as the geolocation service last reported it, kept under
// UTC_OFFSET as a time-span text (it travels with the cloud copy).
class IpStackUTCConverter {
public:
    // Zero when nothing (or nothing readable) is stored.
    static platform::TimeSpan UtcOffset();
    static void SetUtcOffset(platform::TimeSpan offset);
    // A text is stored under UTC_OFFSET.
    static bool DidGetFirstServerTime();

    static void UtcToLocalAsync(platform::DateTime utcTime, std::function<void(const ServerTimeResponse&)> onDone);

    IpStackUTCConverter() = delete;
};

}  // namespace IpStack
