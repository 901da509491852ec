#pragma once

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace testing_support {

// The device's clocks as a test sets them: a UTC reading, the zone's offset in force (daylight
// saving included) and the uptime. Advancing moves all three like real time; setting the date
// moves only the device clock, like a player changing it.
class ManualClock : public platform::IClock {
public:
    using DateTime = platform::DateTime;
    using TimeSpan = platform::TimeSpan;

    explicit ManualClock(DateTime utc = DateTime(2024, 3, 5, 7, 8, 9)) : utc_(utc) {}

    DateTime UtcNow() const override { return utc_.SpecifyKind(platform::DateTimeKind::Utc); }
    DateTime LocalNow() const override { return (utc_ + zoneOffset_).SpecifyKind(platform::DateTimeKind::Local); }
    TimeSpan Uptime() const override { return uptime_; }

    void Advance(TimeSpan by) {
        utc_ = utc_ + by;
        uptime_ += by;
    }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    void SetDeviceUtc(DateTime utc) { utc_ = utc; }
    void SetZoneOffset(TimeSpan offset) { zoneOffset_ = offset; }

private:
    DateTime utc_;
    TimeSpan zoneOffset_;
    TimeSpan uptime_ = TimeSpan::FromHours(1);
};

}  // namespace testing_support
