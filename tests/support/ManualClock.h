#pragma once

#include <chrono>
#include <memory>

#include "engine/WallClock.h"

namespace testing_support {

// A wall clock that moves only when the test moves it; a ScopedWallClock puts one behind
// engine::WallClock for the lifetime of a test.
class ManualClock : public engine::IWallClock {
public:
    explicit ManualClock(engine::WallTime start = engine::WallTime{} + std::chrono::hours(24 * 365 * 50))
        : now_(start) {}
    engine::WallTime Now() const override { return now_; }
    void Set(engine::WallTime time) { now_ = time; }
    template <typename Rep, typename Period>
    void Advance(std::chrono::duration<Rep, Period> by) {
        now_ += std::chrono::duration_cast<engine::WallTime::duration>(by);
    }

private:
    engine::WallTime now_;
};

// Installs a ManualClock for the lifetime of a test and restores the system clock after.
class ScopedWallClock {
public:
    explicit ScopedWallClock(engine::WallTime start = ManualClock().Now())
        : clock_(std::make_shared<ManualClock>(start)) {
        engine::WallClock::Install(clock_);
    }
    ~ScopedWallClock() { engine::WallClock::Install(nullptr); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

    ManualClock& operator*() { return *clock_; }
    ManualClock* operator->() { return clock_.get(); }

private:
    std::shared_ptr<ManualClock> clock_;
};

}  // namespace testing_support
