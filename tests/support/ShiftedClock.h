#pragma once

#include <atomic>
#include <chrono>

#include "platform/Clock.h"

namespace testing_support {

// Real time moved on by a shift the test sets: the device and the backend both read it, so the
// trusted clock (device time corrected by the backend's) jumps with them.
struct TimeShift {
    std::atomic<long long> seconds{0};
    std::chrono::system_clock::time_point Now() const {
        return std::chrono::system_clock::now() + std::chrono::seconds(seconds.load());
    }
};

class ShiftedDeviceClock : public platform::IClock {
public:
    explicit ShiftedDeviceClock(const TimeShift& shift) : shift_(shift) {}
    platform::DateTime UtcNow() const override { return platform::DateTime::FromTimePoint(shift_.Now()); }
    platform::TimeSpan Uptime() const override { return system_.Uptime(); }

private:
    const TimeShift& shift_;
    platform::SystemClock system_;
};

}  // namespace testing_support
