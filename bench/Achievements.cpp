// The achievements' costs a player can feel: the build and load of the 76 at game start, the
// report every coin tap makes, and the star count over the whole table.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "rewards/AchievementKeys.h"
#include "rewards/AchievementManager.h"
#include "support/EconomyWorld.h"

namespace {

void BM_AchievementsBuildAndLoad(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::EconomyWorld world;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AchievementManager::LoadStoredTable());
    }
}
BENCHMARK(BM_AchievementsBuildAndLoad)->Unit(benchmark::kMicrosecond);

// One tap's report, past a level already banner-noted, as in a long tapping session.
void BM_AchievementsTapReport(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::EconomyWorld world;
    AchievementManager& achievements = world.achievements();
    achievements.SetAchievementProgress(AchievementKeys::TAP, 20000, false);
    for (auto _ : state) {
        achievements.AddToAchievementProgress(AchievementKeys::TAP, 1);
    }
}
BENCHMARK(BM_AchievementsTapReport);

void BM_AchievementsCountStars(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    testing_support::EconomyWorld world;
    AchievementManager& achievements = world.achievements();
    for (auto _ : state) {
        benchmark::DoNotOptimize(achievements.CountStars());
    }
}
BENCHMARK(BM_AchievementsCountStars);

}  // namespace

BENCHMARK_MAIN();
