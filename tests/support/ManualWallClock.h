#pragma once

#include <chrono>
#include <memory>

#include "engine/WallClock.h"

namespace testing_support {

// A wall clock that moves only when the test moves it; a ScopedWallClock puts one behind
// engine::WallClock for the lifetime of a test.
class ManualWallClock : public engine::IWallClock {
public:
    explicit ManualWallClock(engine::WallTime start = engine::WallTime{} + std::chrono::hours(24 * 365 * 50))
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

// Installs a ManualWallClock for the lifetime of a test and restores the system clock after.
class ScopedWallClock {
public:
    explicit ScopedWallClock(engine::WallTime start = ManualWallClock().Now())
        : clock_(std::make_shared<ManualWallClock>(start)) {
        engine::WallClock::Install(clock_);
    }
    ~ScopedWallClock() { engine::WallClock::Install(nullptr); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

    ManualWallClock& operator*() { return *clock_; }
    ManualWallClock* operator->() { return clock_.get(); }

private:
    std::shared_ptr<ManualWallClock> clock_;
};

}  // namespace testing_support
