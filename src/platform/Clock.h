#pragma once

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace platform {

// The device's clocks, behind an interface so that game code can be tested at any date.
class IClock {
public:
    virtual ~IClock() = default;
    // The device clock as UTC and as a local reading (the device's time zone).
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const { return UtcNow().ToLocalTime(); }
    // Time since the device started, counting sleep; unaffected by changes of the device clock.
    virtual TimeSpan Uptime() const = 0;
};

class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
    TimeSpan Uptime() const override;
};

}  // namespace platform
