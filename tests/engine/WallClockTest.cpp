/*
 * Checks that the static wall clock reads whichever clock is installed for a scope and returns to
 * the system's time once that scope closes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/WallClock.h"
#include "support/ManualClock.h"

namespace {

TEST(WallClock, FacadeReadsTheInstalledClockAndFallsBackToTheSystem) {
    {
        testing_support::ScopedWallClock clock;
        const engine::WallTime start = engine::WallClock::Now();
        clock->Advance(std::chrono::hours(12));
        EXPECT_EQ(engine::WallClock::Now() - start, std::chrono::hours(12));
        clock->Set(engine::WallTime{});
        EXPECT_EQ(engine::WallClock::Now(), engine::WallTime{});
    }
    const auto now = std::chrono::system_clock::now();
    // The two clocks are read one after the other, so a small gap is allowed.
    EXPECT_LT(std::chrono::abs(engine::WallClock::Now() - now), std::chrono::minutes(1));
}

}  // namespace
